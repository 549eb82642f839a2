#pragma once

#include <vector>

#include "farm/boosters/ticket_booster_config.h"

namespace Quindle {

struct ChapterConfig;

// A row of "daily_bonus_config.csv": one day of one set of rewards.
struct DailyBonusConfig {
  int limit_level = 0;  // the set, from 1
  std::vector<TicketBoosterConfig> boosters;
};

// The reward for coming back each day. Days in a row walk through one of four weeks of rewards; a
// missed day, like a finished week, starts another at random.
class MyDailyBonusHelper {
 public:
  static constexpr int kDaysInStreak = 7;

  // The popup queue's step: opens the board unless today's reward has been collected.
  static bool StartDailyBonus(const ChapterConfig& chapter_config);

  // The days of one set, in order.
  static std::vector<DailyBonusConfig> GetRewardSet(int daily_reward_dex);
};

}  // namespace Quindle
