/*
 * Copies the card's sorting order and half the hit box's size once; later changes to either do not
 * reach these fields.
 */
#include "solitaire/systems/poker_collider.h"

#include "engine/core/component_registry.h"
#include "engine/physics/hit_box.h"
#include "solitaire/pokers/poker.h"

namespace Quindle {

REGISTER_COMPONENT(PokerCollider);

void PokerCollider::StartCollider(Poker& poker) {
  link_poker = poker;
  sorting_order = poker.card_config.sorting_order;
  half_extents = node().Get<HitBox>()->Size() / 2.f;
}

}  // namespace Quindle
