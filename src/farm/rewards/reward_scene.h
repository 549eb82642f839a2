#pragma once

#include "farm/rewards/reward.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// The base of the popups that show a reward and grant it when the player collects. A reward that
// is owed is also granted when the popup is taken away before that.
class RewardScene : public BaseScene {
 protected:
  // Puts a row for each booster into the layout group at `path`.
  void ShowReward(std::string_view path, Reward shown);
  // Lays the rows out now, smaller if there are too many to fit.
  void FitRows(std::string_view path);
  // With the sound of its coins.
  void GrantReward();
  // The button at `path`, and the back key, grant the reward, close the popup and call back.
  void BindCollect(std::string_view path, SceneEffect close_effect, Action callback);

 private:
  void OnDestroy() override;

  Reward reward;
};

}  // namespace Quindle
