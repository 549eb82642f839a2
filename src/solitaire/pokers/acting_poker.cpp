#include "solitaire/pokers/acting_poker.h"

#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

void ActingPoker::Undo() { UpdateNumber(); }

void ActingPoker::LiftOffBoard() {
  node().SetParent(solitaire_board->node().Parent(), Keep::kWorld);
}

Sequence ActingPoker::TakeStage(float scale) {
  Node& card = node();
  // Over the counters along the top while it grows on its way from there.
  CardFlights::Lift(*this);
  LiftOffBoard();
  return NewFlight()
      .Append(card.MoveWorldTo({0, 0}, kEntranceTime))
      .Join(card.ScaleTo(scale, kEntranceTime))
      .Join(card.RotateTo(0.f, kEntranceTime))
      .InsertCallback(kEntranceTime, Guard([this] { UpdateZIndex(CardOrder::kOnStage); }));
}

void ActingPoker::LeaveStage() {
  KillTweens(this);
  node().SetLocalScale(1.f);
  Hide();
}

}  // namespace Quindle
