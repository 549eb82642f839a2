#pragma once

#include "solitaire/pokers/poker.h"

namespace Quindle {

// Matches any numbered card. On the board it lies face up and waits for no tap: once uncovered it
// flies to the foundation pile, or into the draw pile when a wild card is already on top there.
class WildPoker final : public Poker {
 public:
  Routine StartDeskVisable() override;
  bool ActsWhenUncovered() const override { return true; }
  bool Attack() override { return true; }
  bool Wilding() const override { return true; }
  Vec3 BackgroundRotation() const override { return FrontRotation(); }

 private:
  Routine StartLogic();
  void JoinDrawPile();
};

}  // namespace Quindle
