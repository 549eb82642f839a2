// Undo records for cards that left the board or turned over on it.
#pragma once

#include "solitaire/pokers/poker.h"
#include "solitaire/steps/step_buffer_system.h"

namespace Quindle {

// A board card went onto the foundation pile.
class RightEatStepBuffer final : public IStepBuffer {
 public:
  void Undo(SolitaireBoard& board) override;
};

// A board card went into the draw pile.
class LeftEatStepBuffer final : public IStepBuffer {
 public:
  explicit LeftEatStepBuffer(Poker& poker) : poker(poker) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<Poker> poker;
};

// A board card left without going to a pile.
class PokerDestoryBuffer final : public IStepBuffer {
 public:
  explicit PokerDestoryBuffer(Poker& poker) : poker(poker) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<Poker> poker;
};

// A card is about to change a count that it works out from the board.
class PokerStepBuffer final : public IStepBuffer {
 public:
  explicit PokerStepBuffer(Poker& poker) : poker_extra(poker) {}
  void Undo(SolitaireBoard&) override { poker_extra->Initialized(); }

 private:
  Ref<Poker> poker_extra;
};

// Uncovered cards turned face up.
class PokerOpenStepBuffer final : public IStepBuffer {
 public:
  explicit PokerOpenStepBuffer(std::vector<Ref<Poker>> pokers) : pokers(std::move(pokers)) {}
  void Undo(SolitaireBoard& board) override;

 private:
  std::vector<Ref<Poker>> pokers;
};

}  // namespace Quindle
