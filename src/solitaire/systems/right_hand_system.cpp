/*
 * Keeps the foundation pile as a list with the top card last and matches board cards against that
 * card. Depth from the top decides which cards are active and in what order they are drawn, and is
 * worked out anew when a card arrives, lands or leaves.
 */
#include "solitaire/systems/right_hand_system.h"

#include "engine/core/component_registry.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/pokers/wild_poker.h"

namespace Quindle {

constexpr int kShownPokers = 2;

REGISTER_COMPONENT(RightHandSystem);

bool RightHandSystem::EatingPoker(const Poker& poker) const {
  return !IsEmpty() && MyPokerHelper::EatingPoker(*hand_pokers.back(), poker);
}

bool RightHandSystem::ShowsWild() const { return !!LastPoker().As<WildPoker>(); }

void RightHandSystem::EatPoker(Poker& poker) {
  // Runs before the new card is added, so the old top card drops to one step below `kPileTop` and
  // leaves that order free.
  UpdateLayer();
  hand_pokers.push_back(poker);
  poker.UpdateZIndex(CardOrder::kPileTop);
  poker.node().SetParent(node(), Keep::kWorld);
}

void RightHandSystem::Landed(Poker& poker) {
  poker.UpdateZIndex(CardOrder::kPileTop);
  UpdateLayer();
}

Ref<Poker> RightHandSystem::PopPoker() {
  const Ref<Poker> poker = LastPoker();
  if (poker) hand_pokers.pop_back();
  UpdateLayer();
  return poker;
}

void RightHandSystem::UpdateLayer() {
  // In quick play the uppermost cards are all still in the air, and the pile must not look empty.
  bool covered = false;
  // Goes from the top down. If the upper three cards are still moving and the fourth is at rest,
  // four are shown and the fifth is hidden.
  for (int depth = 1; depth <= std::ssize(hand_pokers); ++depth) {
    Poker& poker = *hand_pokers[hand_pokers.size() - depth];
    const bool shown = depth <= kShownPokers || !covered;
    poker.node().SetActive(shown);
    if (shown && !CardFlights::IsLifted(poker))
      poker.UpdateZIndex(CardOrder::kPileTop - CardOrder::kStep * depth);
    covered = covered || !IsTweening(poker);
  }
}

}  // namespace Quindle
