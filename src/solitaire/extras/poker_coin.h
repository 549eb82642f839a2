#pragma once

#include "solitaire/extras/poker_extra.h"

namespace Quindle {

// A coin that pays its value when its card is played. Undo takes back neither the coin nor the pay.
class PokerCoin final : public PokerExtra {
 public:
  bool Eatable() const override { return true; }
  bool Attack() override;
  void Eating() override;
  int ExtraCoins() const override { return number_step; }
};

}  // namespace Quindle
