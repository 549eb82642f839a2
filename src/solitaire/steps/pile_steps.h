// Undo records for cards that moved between the piles, or joined one from nowhere.
#pragma once

#include "solitaire/pokers/poker.h"
#include "solitaire/steps/step_buffer_system.h"

namespace Quindle {

// A card was drawn.
class NextHandStepBuffer final : public IStepBuffer {
 public:
  void Undo(SolitaireBoard& board) override;
};

// The wild booster put a card on the foundation pile. The position in the card's record is where
// it came from, in the pile's space.
class BuyWildStepBuffer final : public IStepBuffer {
 public:
  void Undo(SolitaireBoard& board) override;
};

// Play created a card in the draw pile.
class PokerCreateBuffer final : public IStepBuffer {
 public:
  explicit PokerCreateBuffer(Poker& poker) : poker(poker) {}
  void Undo(SolitaireBoard& board) override;

 private:
  Ref<Poker> poker;
};

}  // namespace Quindle
