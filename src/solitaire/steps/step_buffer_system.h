#pragma once

#include <memory>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

class SolitaireBoard;

// One change to a running level that undo can take back.
class IStepBuffer {
 public:
  virtual ~IStepBuffer() = default;

  // Restores the state at once; only the looks may follow in an animation.
  virtual void Undo(SolitaireBoard& board) = 0;
  virtual bool IsMarker() const { return false; }
};

// Marks where a player's action begins, and so where one undo ends.
class UserStepBuffer final : public IStepBuffer {
 public:
  void Undo(SolitaireBoard&) override {}
  bool IsMarker() const override { return true; }
};

// The undo stack. An action pushes a `UserStepBuffer` first; then whoever changes the level pushes
// a record of the change.
class StepBufferSystem {
 public:
  // Records are dropped until this is called, so that the deal cannot be undone.
  void StartBuffer() { running = true; }
  bool HasBuffer() const { return !step_buffers.empty(); }

  template <class Record, class... Args>
  void AppendBuffer(Args&&... args) {
    AppendBuffer(std::make_unique<Record>(std::forward<Args>(args)...));
  }
  void AppendBuffer(std::unique_ptr<IStepBuffer> step_buffer);
  // Removes the markers of actions that changed nothing.
  void ClearUserBuffer();
  // Takes back the last action.
  void Undo(SolitaireBoard& board);

  Event<> on_changed;

 private:
  std::vector<std::unique_ptr<IStepBuffer>> step_buffers;
  bool running = false;
};

}  // namespace Quindle
