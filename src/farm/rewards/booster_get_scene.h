#pragma once

#include "farm/rewards/reward_scene.h"

namespace Quindle {

// The plain popup for boosters received. Open `kTemplate` as a popup and call `StartBoosters`; the
// callback runs when the player has collected. It saves only a reward that was owed.
class BoosterGetScene final : public RewardScene {
 public:
  static constexpr const char* kTemplate = "booster_get_scene";

  void StartBoosters(Reward boosters, Action callback = {});
  void StartBoosters(const std::string& title, const std::string& message, Reward boosters,
                     Action callback = {});
};

}  // namespace Quindle
