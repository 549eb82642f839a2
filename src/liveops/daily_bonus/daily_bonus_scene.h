#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

struct DailyBonusConfig;

// The board of the daily bonus: the seven days of a streak, and a button that collects today's.
class DailyBonusScene final : public BaseScene {
 public:
  // Shows that set of rewards on that day, both counted from 1. The callback runs when the player
  // has received the boosters.
  void StartDailyReward(int daily_reward_dex, int play_daily, Action callback);

 private:
  void UpdateBeforeDailyUI(int day, const DailyBonusConfig& config);
  void UpdateCurrentDailyUI(int day, const DailyBonusConfig& config);
  void UpdateAfterDailyUI(int day, const DailyBonusConfig& config);
  Ref<Node> FillSlot(int day, const DailyBonusConfig& config, std::string label,
                     const std::string& widget_family);
};

}  // namespace Quindle
