#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// The game clock, which every timed feature reads. It takes the device's wall clock once and counts
// real time from there, so setting the device's clock during a run earns nothing.
class MySystemHelper {
 public:
  static DateTime Now();
  static DateTime UtcNow();

  // Shifts the game clock for the rest of the run, and takes all shifts back.
  static void AdjustServerTime(TimeSpan time_span);
  static void RestServerTime();
};

}  // namespace Lumbrix
