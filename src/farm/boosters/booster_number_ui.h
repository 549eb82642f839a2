#pragma once

#include <optional>

#include "farm/boosters/booster_config.h"
#include "framework/effects/reward_row.h"
#include "framework/lumbrix.h"

namespace Quindle {

// One row of a list of rewards: the booster's picture in the child "icon", and its amount in the
// first NumberUI on or below the row.
class BoosterNumberUI final : public Component, public RewardRow {
 public:
  // A filled row from the template "<family><booster>_ui", or else "<family>booster_ui".
  static Ref<Node> CreateRow(const BoosterConfig& config, const Ref<Node>& parent,
                             const std::string& family = "reward_");

  void UpdateBoosterUI(const std::optional<BoosterConfig>& config);
  // Turns the picture and the amount, and puts the amount underneath.
  void UpdateRotate(float x, float y, float z);

  void ShowReward(const RewardAmount& reward) override;
};

}  // namespace Quindle
