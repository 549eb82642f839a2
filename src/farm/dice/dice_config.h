#pragma once

#include <string_view>
#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

// The dice event's table, "dice_config.csv": three settings, a header, and a line for each chest.
struct DiceConfig {
  struct Chest {
    int node = 0;
    std::vector<BoosterConfig> boosters;
  };
  struct Window {
    DateTime start;
    DateTime limit;
  };

  // Read on first use; the defaults when the table is missing.
  static const DiceConfig& Get();
  static DiceConfig Parse(std::string_view table);

  // When the event runs in the local week of `now`, in local time. It opens at a midnight of
  // universal time, which the device's zone is `offset` ahead of.
  Window WindowOf(DateTime now, TimeSpan offset) const;

  int chapter_dex = 0;  // the first chapter that has the event, counted from 1
  int start_days = 1;   // 1 is Monday
  int running_hours = 96;
  std::vector<Chest> reward_booster_configs;
};

}  // namespace Quindle
