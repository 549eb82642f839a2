/*
 * Takes back cards that left the board or turned over on it. A card that left is first taken from
 * its pile or made active again; then it rejoins the board's lists at once, while its flight only
 * catches up.
 */
#include "solitaire/steps/desk_steps.h"

#include "framework/audio/my_audio_helper.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {
namespace {

constexpr float kSlideBlockTime = 0.6f;

// The card is back on the board at once, and drawn above it and the screen until it has arrived.
void ReturnToDesk(SolitaireBoard& board, Poker& poker, Tween (*flight)(Poker&)) {
  CardFlights::Lift(poker);
  board.AppendPoker(poker);
  flight(poker).OnComplete(poker.Guard([&poker] { poker.solitaire_board->PokerReturned(poker); }));
}

}  // namespace

void RightEatStepBuffer::Undo(SolitaireBoard& board) {
  MyAudioHelper::PlaySound("flip_poker_undo");
  // The record names no card: later moves have been undone already, so the pile's top card is the
  // one meant.
  const Ref<Poker> poker = board.right_hand_system->PopPoker();
  poker->Undo();
  ReturnToDesk(board, *poker, CardFlights::JumpBackToDesk);
  board.disable_system->DisableDesk(CardFlights::kJumpTime);
}

void LeftEatStepBuffer::Undo(SolitaireBoard& board) {
  board.left_hand_system->PopPoker(*poker);
  // Called once the card is out, so that the pile updates without it.
  board.left_hand_system->UpdatePoker();
  ReturnToDesk(board, *poker, CardFlights::JumpBackToDesk);
}

void PokerDestoryBuffer::Undo(SolitaireBoard& board) {
  poker->node().SetActive(true);
  poker->Undo();
  ReturnToDesk(board, *poker, CardFlights::SlideBackToDesk);
  board.disable_system->DisableDesk(kSlideBlockTime);
}

void PokerOpenStepBuffer::Undo(SolitaireBoard&) {
  for (const Ref<Poker>& poker : pokers) {
    // The state changes at once and the turn follows, so the card counts as face down before it
    // looks so.
    poker->card_config.front = false;
    poker->TurnOver(poker->BackgroundRotation(), CardFlights::kTurnTime);
  }
}

}  // namespace Quindle
