/*
 * After a played card, asks the foundation pile about the top cards of the board and, when none of
 * them matches, raises an event if the streak system reports itself ready and another if the draw
 * pile is empty. One card can raise both.
 */
#include "solitaire/systems/assist_system.h"

#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {

AssistSystem::AssistSystem(SolitaireBoard& board) : solitaire_board(board) {}

bool AssistSystem::WildAssist() const {
  const std::vector<Ref<Poker>>& top_pokers = solitaire_board->top_desk_pokers;
  return !top_pokers.empty() && std::ranges::none_of(top_pokers, [this](const Ref<Poker>& poker) {
    return solitaire_board->right_hand_system->EatingPoker(*poker);
  });
}

void AssistSystem::EatPoker() const {
  if (solitaire_board->streak_system->StreakIndoor() && WildAssist()) wild_event.Invoke();
  if (solitaire_board->left_hand_system->IsEmpty() && WildAssist()) hand_event.Invoke();
}

}  // namespace Quindle
