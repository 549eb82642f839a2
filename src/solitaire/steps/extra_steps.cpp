#include "solitaire/steps/extra_steps.h"

#include "solitaire/solitaire_board.h"

namespace Quindle {

void ExtraStepBuffer::Undo(SolitaireBoard& board) {
  if (!poker_extra->node().IsActive()) return;
  // On the board, because the card may be hidden deep in the foundation pile at this moment.
  board.StartRoutine(poker_extra->UpdateIndex(step_number));
}

void ExtraCreateBuffer::Undo(SolitaireBoard&) {
  KillTweens(poker_extra);
  poker_extra->poker->DestroyExtra(*poker_extra);
  poker_extra->node().Destroy();
}

void ExtraDestoryBuffer::Undo(SolitaireBoard&) {
  KillTweens(poker_extra);
  poker_extra->node().SetParent(poker_transform, Keep::kWorld);
  poker_extra->poker->poker_extras.push_back(poker_extra);
  poker_extra->node().SetActive(true);
  poker_extra->Undo();
}

}  // namespace Quindle
