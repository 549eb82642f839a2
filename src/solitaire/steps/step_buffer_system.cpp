/*
 * Keeps the undo stack and notifies listeners after each change.
 */
#include "solitaire/steps/step_buffer_system.h"

#include "solitaire/solitaire_board.h"

namespace Quindle {

void StepBufferSystem::AppendBuffer(std::unique_ptr<IStepBuffer> step_buffer) {
  if (!running) return;
  step_buffers.push_back(std::move(step_buffer));
  on_changed.Invoke();
}

void StepBufferSystem::ClearUserBuffer() {
  while (HasBuffer() && step_buffers.back()->IsMarker()) step_buffers.pop_back();
  on_changed.Invoke();
}

void StepBufferSystem::Undo(SolitaireBoard& board) {
  // Newest first, down to and including a marker: with marker, A, B on the stack, B is undone,
  // then A, and the marker ends the loop. An empty stack undoes nothing.
  while (HasBuffer()) {
    const std::unique_ptr<IStepBuffer> record = std::move(step_buffers.back());
    step_buffers.pop_back();
    record->Undo(board);
    if (record->IsMarker()) break;
  }
  // A draw may follow before the cards have flown back.
  board.RefreshTopPokers();
  on_changed.Invoke();
}

}  // namespace Quindle
