// Undo records for attachments.
#pragma once

#include "solitaire/extras/poker_extra.h"
#include "solitaire/steps/step_buffer_system.h"

namespace Quindle {

// An attachment is about to change its count from `step_number`.
class ExtraStepBuffer final : public IStepBuffer {
 public:
  ExtraStepBuffer(PokerExtra& poker_extra, int step_number)
      : poker_extra(poker_extra), step_number(step_number) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<PokerExtra> poker_extra;
  int step_number;
};

// Play created an attachment.
class ExtraCreateBuffer final : public IStepBuffer {
 public:
  explicit ExtraCreateBuffer(PokerExtra& poker_extra) : poker_extra(poker_extra) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<PokerExtra> poker_extra;
};

// An attachment is about to leave play, and still hangs where it belongs.
class ExtraDestoryBuffer final : public IStepBuffer {
 public:
  explicit ExtraDestoryBuffer(PokerExtra& poker_extra)
      : poker_extra(poker_extra), poker_transform(poker_extra.node().Parent()) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<PokerExtra> poker_extra;
  Ref<Node> poker_transform;
};

}  // namespace Quindle
