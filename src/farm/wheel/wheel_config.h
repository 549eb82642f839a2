#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "farm/boosters/ticket_booster_config.h"

namespace Quindle {

// One slice of a wheel: its weight and its prize.
struct WheelConfig {
  // The rows of "wheel_config.csv".
  static std::vector<WheelConfig> Parse(std::string_view table);

  float probability = 0;
  std::vector<TicketBoosterConfig> boosters;
};

// One wheel, and the product that buys its spin.
struct SuperWheelConfig {
  // The rows of "super_wheel_config.csv", gathered by product in order of first appearance.
  static std::vector<SuperWheelConfig> Parse(std::string_view table);

  bool IsFree() const { return purchasing_id.empty(); }
  // The slices with the larger prizes that a video earns.
  std::vector<WheelConfig> RaisedSlices() const;

  std::string purchasing_id;
  std::vector<WheelConfig> wheel_configs;
};

}  // namespace Quindle
