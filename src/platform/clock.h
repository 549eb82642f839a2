#pragma once

#include "platform/date_time.h"
#include "platform/time_zone.h"

namespace Platform {

// The device's two clocks: the wall clock, which its owner may set to anything, and real time,
// which only runs forward.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  DateTime Now() const { return UtcNow().ToLocalTime(zone()); }

  // Seconds since the run began, counting time spent minimised or asleep.
  virtual double RealSeconds() const = 0;

  virtual const TimeZone& zone() const = 0;
};

}  // namespace Platform
