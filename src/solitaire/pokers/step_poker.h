#pragma once

#include "solitaire/pokers/acting_poker.h"

namespace Quindle {

// Lies face up and, once uncovered, deals as many new cards as its number onto the front of the
// draw pile. A tap anywhere hurries it.
class StepPoker final : public ActingPoker {
 public:
  Routine StartDeskVisable() override;
  Vec3 BackgroundRotation() const override { return FrontRotation(); }

 private:
  Routine StartRandomPokers(int remain_number);
  Ref<Node> CreateHurryButton();
  Tween DealPoker();

  float duration = 0;  // half the time from one card to the next
};

}  // namespace Quindle
