#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"

namespace Quindle {

// An amount of one booster as a table gives it, fractions and all.
struct TicketBoosterConfig : BoosterClass {
  TicketBoosterConfig() = default;
  TicketBoosterConfig(std::string booster, float number, float minute = 0)
      : BoosterClass{std::move(booster)}, number(number), minute(minute) {}

  // Rounded down: what is shown and granted.
  BoosterConfig ToDefaultBoosterConfig() const;

  bool operator==(const TicketBoosterConfig&) const = default;

  float number = 0;
  float minute = 0;
};

// ToDefaultBoosterConfig of each.
std::vector<BoosterConfig> ToDefaultBoosterConfigs(const std::vector<TicketBoosterConfig>& tickets);

}  // namespace Quindle
