/*
 * Takes back what obstacles did to the piles, and what was done to locks, ropes and the ladybug.
 * Stolen cards are made active and handed back to their pile, while the obstacles restore
 * themselves from the objects that the records kept.
 */
#include "solitaire/steps/obstacle_steps.h"

#include "solitaire/board/card_flights.h"
#include "solitaire/extras/poker_ladybug.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/obstacles/poker_rope.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {

constexpr float kUndoBlockTime = 0.5f;
constexpr float kDeskBlockTime = 0.6f;

void LeftHandDestoryBuffer::Undo(SolitaireBoard& board) {
  // A tween still running from the card's departure would otherwise go on moving it after it is
  // placed below.
  KillTweens(poker);
  Node& card = poker->node();
  card.SetActive(true);
  poker->Undo();
  board.left_hand_system->AppendFirstPoker(*poker);
  // Set after the pile has taken the card, because local values count from the parent it has then.
  // There is no flight: the card is in place at once.
  card.SetLocalPosition({0, 0});
  card.SetLocalRotation(0.f);
  card.SetLocalScale(poker->HandScale());
}

void RightHandDestoryBuffer::Undo(SolitaireBoard& board) {
  poker->node().SetActive(true);
  poker->Undo();
  board.disable_system->DisableUndo(kUndoBlockTime);
  board.disable_system->DisableDesk(kDeskBlockTime);
  // The pile owns the card again before the flight starts.
  board.right_hand_system->EatPoker(*poker);
  CardFlights::SlideBackToFoundation(*poker);
}

// Remembers the card that the ladybug sits on now, so the record must be made before the hop.
ExtraChangPokerBuffer::ExtraChangPokerBuffer(PokerLadybug& poker_extra)
    : poker_extra(poker_extra), poker(poker_extra.poker) {}

void ExtraChangPokerBuffer::Undo(SolitaireBoard&) {
  poker_extra->MoveTo(*poker);
  poker->UpdateExtras();
}

LockDestoryBuffer::LockDestoryBuffer(BaseLock& poker_lock) : poker_lock(poker_lock) {}

void LockDestoryBuffer::Undo(SolitaireBoard& board) {
  poker_lock->board_lock->Restore(*poker_lock, board);
}

RopeDestoryBuffer::RopeDestoryBuffer(PokerRope& poker_rope, std::vector<Ref<Poker>> pokers)
    : poker_rope(poker_rope), pokers(std::move(pokers)) {}

void RopeDestoryBuffer::Undo(SolitaireBoard&) { poker_rope->Tie(std::move(pokers)); }

}  // namespace Quindle
