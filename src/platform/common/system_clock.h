#pragma once

#include "platform/clock.h"

namespace Platform {

// The operating system's clocks and time zone.
class SystemClock final : public Clock, private TimeZone {
 public:
  SystemClock();

  DateTime UtcNow() const override;
  double RealSeconds() const override;
  const TimeZone& zone() const override { return *this; }

 private:
  TimeSpan OffsetAt(DateTime universal) const override;

  TimeSpan started;
};

}  // namespace Platform
