/*
 * Ties a widget to one booster: Follow registers the action with the widget as its owner, then
 * runs it once for the initial state.
 */
#include "farm/boosters/booster_behaviour.h"

#include "engine/engine.h"
#include "farm/boosters/my_booster_helper.h"

namespace Quindle {

void BoosterBehaviour::Bind(Fields& fields) { fields("booster", booster); }

void BoosterBehaviour::Follow(Action action) {
  MyBoosterHelper::AddBoosterListener(booster, this, action);
  action();
}

std::int64_t BoosterBehaviour::StoredCount() const {
  return MyBoosterHelper::GetBoosterNumber(booster);
}

}  // namespace Quindle
