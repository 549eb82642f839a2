#pragma once

#include "solitaire/pokers/poker.h"

namespace Quindle {

// A larger card that shows two consecutive ranks of one suit, and so matches four ranks.
class DoublePoker final : public Poker {
 public:
  bool Attack() override { return AttackByExtras(); }
  bool Wilding() const override { return true; }
  CardValues EatingNumbers() const override;
  CardValues PokerNumber() const override;
  CardValues PokerSuit() const override;
  CardValues PokerColor() const override;
  float HandScale() const override { return 1 / kSize; }

 private:
  static constexpr float kSize = 1.3f;  // against a plain card
};

}  // namespace Quindle
