/*
 * Timed blocks are countdowns that take the longer of the old and new duration and run down with
 * each update. Open-ended holds work by counting the copies of one shared pointer.
 */
#include "solitaire/systems/disable_system.h"

#include <utility>

#include "engine/core/game_time.h"

namespace Quindle {

void DisableSystem::Disable(float duration) {
  DisableHand(duration);
  DisableDesk(duration);
  DisableUndo(duration);
}

// The pair carries a copy of `holds`, which keeps its use count above one, and so `IsOff` false,
// until the last hold is dropped.
DisableSystem::Hold DisableSystem::HoldAll(std::string_view what) const {
  return std::make_shared<const std::pair<Hold, Motion::Token>>(holds, Motion::Begin(what));
}

void DisableSystem::Block(float& timer, float duration) {
  Raise(timer, duration);
  if (duration > 0 && !blocking) blocking = Motion::Begin("a block on the board");
}

void DisableSystem::OnUpdate() {
  const float elapsed = Time::Delta();
  for (float* timer : {&disable_hand_duration, &disable_desk_duration, &disable_undo_duration,
                       &disable_over_duration}) {
    *timer = std::max(*timer - elapsed, 0.f);
  }
  if (disable_hand_duration <= 0 && disable_desk_duration <= 0) blocking.reset();
}

}  // namespace Quindle
