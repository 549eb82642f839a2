#pragma once

#include "solitaire/pokers/poker.h"

namespace Quindle {

// A suit without a rank: it matches every card of that suit. Its number is the suit.
class SuitPoker final : public Poker {
 public:
  bool Wilding() const override { return true; }
  CardValues EatingSuits() const override { return PokerSuit(); }
  CardValues PokerSuit() const override { return {card_config.number}; }
  CardValues PokerColor() const override;
};

}  // namespace Quindle
