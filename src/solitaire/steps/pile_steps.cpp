/*
 * Takes back draws, bought wild cards and cards created in the draw pile. Each undo removes the
 * card from the pile it joined; a drawn card returns to the front of the draw pile, and the other
 * two are destroyed.
 */
#include "solitaire/steps/pile_steps.h"

#include "farm/boosters/my_const_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {

constexpr float kWildUndoBlockTime = 0.5f;

void NextHandStepBuffer::Undo(SolitaireBoard& board) {
  board.disable_system->DisableHand(CardFlights::kUndrawTime);
  MyAudioHelper::PlaySound("flip_poker_undo");
  const Ref<Poker> poker = board.right_hand_system->PopPoker();
  LeftHandSystem& pile = *board.left_hand_system;
  pile.AppendFirstPoker(*poker);
  // The card is in the pile's list at once, but the pile is updated only when the flight has
  // ended.
  CardFlights::Undraw(*poker).OnComplete(pile.Guard([&pile] { pile.UpdatePoker(); }));
}

void BuyWildStepBuffer::Undo(SolitaireBoard& board) {
  board.RemoveBooster(MyConstHelper::kBoosterWild);
  MyAudioHelper::PlaySound("flip_poker_undo");
  board.disable_system->DisableUndo(kWildUndoBlockTime);
  const Ref<Poker> poker = board.right_hand_system->PopPoker();
  poker->UpdateZIndex(CardOrder::kUnderScreen);
  // The callback holds its own reference to the card, which has already left the pile and is
  // destroyed after its flight.
  CardFlights::SwingBoughtWild(*poker, Vec3(0), poker->card_config.position)
      .OnComplete(poker->Guard([poker] { poker->node().Destroy(); }));
}

void PokerCreateBuffer::Undo(SolitaireBoard& board) {
  LeftHandSystem& pile = *board.left_hand_system;
  // The pile lets go of the card before its node is destroyed, so neither update below meets it.
  pile.PopPoker(*poker);
  pile.UpdateLayer();
  pile.UpdatePoker();
  poker->node().Destroy();
}

}  // namespace Quindle
