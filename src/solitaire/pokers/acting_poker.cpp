#include "solitaire/pokers/acting_poker.h"

#include "solitaire/card_order.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

void ActingPoker::Undo() { UpdateNumber(); }

void ActingPoker::LiftOffBoard() {
  node().SetParent(solitaire_board->node().Parent(), Keep::kWorld);
}

Sequence ActingPoker::TakeStage(float scale) {
  Node& card = node();
  UpdateZIndex(CardOrder::kOnStage);
  LiftOffBoard();
  return NewFlight()
      .Append(card.MoveWorldTo({0, 0}, kEntranceTime))
      .Join(card.ScaleTo(scale, kEntranceTime))
      .Join(card.RotateTo(0.f, kEntranceTime));
}

void ActingPoker::LeaveStage() {
  KillTweens(this);
  node().SetLocalScale(1.f);
  Hide();
}

}  // namespace Quindle
