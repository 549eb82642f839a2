#pragma once

#include "solitaire/pokers/poker.h"

namespace Quindle {

// The ordinary card: one rank of one suit. It takes the ranks next to its own, and the king and the
// ace are neighbours. The number is read at every call, because attachments may change it.
class NormalPoker : public Poker {
 public:
  bool Attack() override { return AttackByExtras(); }
  bool Wilding() const override { return true; }
  CardValues EatingNumbers() const override;
  CardValues PokerNumber() const override;
  CardValues PokerSuit() const override;
  CardValues PokerColor() const override;
};

}  // namespace Quindle
