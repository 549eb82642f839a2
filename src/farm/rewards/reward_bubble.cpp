/*
 * Turns each booster into an amount for the bubble, in the order given and without merging those
 * of the same kind.
 */
#include "farm/rewards/reward_bubble.h"

#include "framework/effects/my_effect_helper.h"

namespace Quindle {

void ShowRewardBubble(const Node& widget, const std::vector<BoosterConfig>& boosters, Vec2 offset) {
  std::vector<RewardAmount> amounts;
  for (const BoosterConfig& booster : boosters) {
    amounts.push_back({booster.booster, booster.number, booster.minute});
  }
  MyEffectHelper::CreateBoosters(widget, amounts, {}, offset);
}

}  // namespace Quindle
