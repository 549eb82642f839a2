/*
 * Turns a press into a list of card colliders and hands it to the listeners of `OnSelect`. Hit
 * boxes without a `PokerCollider` are passed over.
 */
#include "solitaire/systems/poker_select_system.h"

#include "engine/core/component_registry.h"
#include "engine/physics/hit_box.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/poker_collider.h"

namespace Quindle {

REGISTER_COMPONENT(PokerSelectSystem);

void PokerSelectSystem::OnPointerDown(const PointerEvent& event) {
  const std::vector<Ref<PokerCollider>> colliders = CollidersAt(event.position);
  if (!colliders.empty()) OnSelect.Invoke(colliders);
}

std::vector<Ref<PokerCollider>> PokerSelectSystem::CollidersAt(Vec2 point) const {
  // The hit boxes do not follow the board as it moves, so the point moves the other way.
  const Node& board = solitaire_board->node();
  // Removes the board's own movement while keeping its parent's. With a plain parent and the board
  // shifted right by 2, a press at x 5 is tested at x 3.
  const Vec2 unmoved = board.Parent()->LocalToWorld(board.WorldToLocal(point));
  std::vector<Ref<PokerCollider>> colliders;
  for (const Ref<HitBox>& box : HitBox::At(unmoved)) {
    if (const auto collider = box->node().Get<PokerCollider>()) colliders.push_back(collider);
  }
  // Higher orders come first; being stable, the sort leaves equal ones in the order `HitBox::At`
  // gave.
  std::ranges::stable_sort(colliders, std::greater(),
                           [](const auto& collider) { return collider->sorting_order; });
  return colliders;
}

}  // namespace Quindle
