#pragma once

#include "platform/date_time.h"

namespace Platform {

// How far local time is ahead of universal time, which may change through the year.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual TimeSpan OffsetAt(DateTime universal) const = 0;
};

// A zone without summer time.
class FixedTimeZone final : public TimeZone {
 public:
  explicit FixedTimeZone(TimeSpan offset = {}) : offset(offset) {}
  TimeSpan OffsetAt(DateTime) const override { return offset; }

 private:
  TimeSpan offset;
};

}  // namespace Platform
