/*
 * Rates each playable top card by how long a chain it can start, and breaks ties by how many desk
 * cards FindBack counts for it. The chains come from a PokerNode tree built for each card.
 */
#include <limits>

#include "debug/my_emulator_helper.h"
#include "debug/players/poker_node.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/pokers/step_poker.h"
#include "solitaire/pokers/wild_poker.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

Ref<Poker> MyEmulatorHelper::FindBestPoker(const std::vector<Ref<Poker>>& desk_pokers,
                                           std::vector<Ref<Poker>> top_desks,
                                           const Ref<Poker>& poker) {
  if (!poker) return nullptr;
  // A separate copy to loop over, because each root below removes its card from `top_desks`.
  std::vector<Ref<Poker>> playable = top_desks;
  std::erase_if(playable,
                [&](const Ref<Poker>& card) { return !MyPokerHelper::EatingPoker(*card, *poker); });

  Ref<Poker> best;
  // Depth is never below 0, so the first playable card always beats this.
  std::pair best_score{-1, 0};
  for (const Ref<Poker>& card : playable) {
    // The roots share one list, so a chain never runs through the card of an earlier root.
    const PokerNode root(nullptr, card, top_desks);
    // Pairs compare depth first: {2, 1} beats {1, 5}. On a full tie the earlier card stays.
    const std::pair score{root.MaxDepth, FindBack(desk_pokers, *card)};
    if (score <= best_score) continue;
    best = card;
    best_score = score;
  }
  return best;
}

int MyEmulatorHelper::FindBack(const std::vector<Ref<Poker>>& desk_pokers, Poker& poker) {
  int count = 0;
  for (const Ref<Poker>& other : poker.solitaire_board->GetPokers(poker)) {
    if (std::ranges::find(desk_pokers, other) == desk_pokers.end()) continue;
    // The highest count there is, so uncovering such a card wins against any ordinary count at
    // equal depth.
    if (other.As<WildPoker>() || other.As<StepPoker>()) return std::numeric_limits<int>::max();
    ++count;
  }
  return count;
}

}  // namespace Quindle
