/*
 * Keeps a countdown's number, its label and its undo record in step.
 */
#include "solitaire/extras/countdown_extra.h"

#include "engine/ui/text.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/extra_steps.h"

namespace Quindle {

void CountdownExtra::Bind(Fields& fields) { fields("label", label); }

Routine CountdownExtra::UpdateIndex(int count) {
  SetCount(count);
  co_return;
}

void CountdownExtra::SetCount(int count) {
  number_step = count;
  label->SetText(std::to_string(std::max(count, 0)));
}

bool CountdownExtra::CountDown(int steps) {
  // The record takes the count before it is lowered. Count 1 less 2 steps gives -1, which still
  // counts as run out and shows as 0.
  solitaire_board().step_buffer_system.AppendBuffer<ExtraStepBuffer>(*this, number_step);
  SetCount(number_step - steps);
  return number_step <= 0;
}

}  // namespace Quindle
