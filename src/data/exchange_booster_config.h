#pragma once

#include "farm/boosters/booster_config.h"

namespace Quindle {

// A row of "exchange_booster_config.csv": what some of a booster cost.
struct ExchangeBoosterConfig : BoosterClass {
  // The price in coins, rounded down.
  std::int64_t BoosterCoinNumber() const;

  float coins_number = 0;  // in level tickets
  int booster_number = 0;
};

}  // namespace Quindle
