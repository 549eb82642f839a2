// Undo records for what obstacles did, and for what was done to them.
#pragma once

#include <vector>

#include "solitaire/pokers/poker.h"
#include "solitaire/steps/step_buffer_system.h"

namespace Quindle {

class BaseLock;
class PokerLadybug;

// A card was stolen from the front of the draw pile.
class LeftHandDestoryBuffer final : public IStepBuffer {
 public:
  explicit LeftHandDestoryBuffer(Poker& poker) : poker(poker) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<Poker> poker;
};

// The foundation pile's top card left play.
class RightHandDestoryBuffer final : public IStepBuffer {
 public:
  explicit RightHandDestoryBuffer(Poker& poker) : poker(poker) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<Poker> poker;
};

// The ladybug is about to hop to another card.
class ExtraChangPokerBuffer final : public IStepBuffer {
 public:
  explicit ExtraChangPokerBuffer(PokerLadybug& poker_extra);
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<PokerLadybug> poker_extra;
  Ref<Poker> poker;
};

// An item of a board lock was opened.
class LockDestoryBuffer final : public IStepBuffer {
 public:
  explicit LockDestoryBuffer(BaseLock& poker_lock);
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<BaseLock> poker_lock;
};

// A rope let go of its cards.
class RopeDestoryBuffer final : public IStepBuffer {
 public:
  RopeDestoryBuffer(PokerRope& poker_rope, std::vector<Ref<Poker>> pokers);
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<PokerRope> poker_rope;
  std::vector<Ref<Poker>> pokers;
};

}  // namespace Quindle
