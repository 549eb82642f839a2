/*
 * Runs an attachment that strikes when its countdown ends, or at the start if it has no steps to
 * count. Steal takes a card from the draw pile for it, and a matching attack can remove it.
 */
#include "solitaire/extras/card_thief.h"

#include "solitaire/solitaire_board.h"
#include "solitaire/steps/obstacle_steps.h"
#include "solitaire/systems/left_hand_system.h"

namespace Quindle {

void CardThief::OnStart() {
  if (number_step <= 0) solitaire_board().StartRoutine(Strike());
}

bool CardThief::Attack() {
  if (CardMatches()) Eating();
  return false;
}

void CardThief::Eating() {
  if (LeaveCard()) node().SetActive(false);
}

Routine CardThief::Step() {
  if (CountDown(1)) co_await Strike();
}

// Null when the pile is empty. The theft is also entered in the step buffer.
Ref<Poker> CardThief::Steal() {
  LeftHandSystem& pile = *solitaire_board().left_hand_system;
  if (pile.IsEmpty()) return nullptr;
  // A reward of this same move may still be on its way there.
  CompleteTweens(pile.hand_pokers.front());
  const Ref<Poker> stolen = pile.PopPoker();
  solitaire_board().step_buffer_system.AppendBuffer<LeftHandDestoryBuffer>(*stolen);
  return stolen;
}

}  // namespace Quindle
