#include "platform/time_span.h"

#include <algorithm>
#include <cmath>

namespace Platform {

TimeSpan TimeSpan::FromUnits(double count, int64_t ticks_per_unit) {
  // Longer than the whole calendar, yet short enough that adding two never overflows.
  constexpr double kLongest = 3.2e18;
  if (std::isnan(count)) return {};
  const double ticks = count * static_cast<double>(ticks_per_unit);
  return TimeSpan(std::llround(std::clamp(ticks, -kLongest, kLongest)));
}

}  // namespace Platform
