#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// The farm's hourly yield of coins. A harvest waits for as long as it takes, but does not grow
// meanwhile. Nothing here saves: the coins and the time of their harvest are stored together later.
class MyBoosterHarvstHelper {
 public:
  static constexpr TimeSpan kGrowingTime{TimeSpan::kTicksPerHour};

  // Zero when it is ready. The first question sows a new player's field.
  static TimeSpan HarvestTimeSpan();
  // What a harvest pays in the chapter being played.
  static int HarvstCoinsSpeed();
  static bool IsHarvstAvailable() { return true; }

  // Offers to raise the harvest with a video if one may be shown, and otherwise collects it.
  static void StartHarvst(int coins);
  static void HarvstCoins(int coins);
  // Makes the harvest ready now.
  static void ResetHarvst();
};

}  // namespace Quindle
