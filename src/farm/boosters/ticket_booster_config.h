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

  // These read a number of coins as that many level tickets, and leave other boosters as they are.
  BoosterConfig ToNormalBoosterConfig() const;
  BoosterConfig ToBoosterConfig() const;          // rounded up to 500
  BoosterConfig ToDiceBoosterConfig() const;      // rounded up to 50 or 100
  BoosterConfig ToPurchaseBoosterConfig() const;  // at least 2500 a ticket; up to 500, 1000 or 5000

  bool operator==(const TicketBoosterConfig&) const = default;

  float number = 0;
  float minute = 0;
};

// ToDefaultBoosterConfig of each.
std::vector<BoosterConfig> ToDefaultBoosterConfigs(const std::vector<TicketBoosterConfig>& tickets);

}  // namespace Quindle
