#pragma once

#include "farm/rewards/reward_scene.h"

namespace Quindle {

// The festive popup for a special reward, at which the farm guide comes to applaud. The callback
// runs when the player has collected. It saves only a reward that was owed.
class BoosterRewardScene final : public RewardScene {
 public:
  static constexpr const char* kTemplate = "booster_reward_scene";

  // An empty one, fading in over the default layer.
  static Ref<BoosterRewardScene> Open();

  // The default boosters are only shown, each with the picture that its `booster` names.
  void StartBoosters(const std::string& title, const std::string& message,
                     const std::string& button, Reward boosters,
                     const std::vector<BoosterConfig>& default_booster_configs,
                     Action callback = {});

  bool CustomizeCloseEffect(Action done, float delay) override;

 private:
  void ShowOnly(const BoosterConfig& config);
  void BringFigure();
};

}  // namespace Quindle
