#pragma once

#include <memory>

#include "platform/clock.h"

namespace Platform {

// A clock that stands still until it is told that time has passed. It starts on Wednesday
// 15 May 2024 at noon, in a zone that keeps universal time.
class SimulatedClock final : public Clock {
 public:
  DateTime UtcNow() const override { return wall_at_start + TimeSpan::FromSeconds(elapsed); }
  double RealSeconds() const override { return elapsed; }
  const TimeZone& zone() const override { return *local_zone; }

  void Advance(double seconds) { elapsed += seconds; }
  // Real time starts again from 0, as for a new process; the wall clock runs on.
  void RestartRealTime() {
    wall_at_start = UtcNow();
    elapsed = 0;
  }
  // Sets the wall clock as its owner might; real time is not affected. Local unless marked
  // universal.
  void SetNow(DateTime now) {
    wall_at_start = now.ToUniversalTime(zone()) - TimeSpan::FromSeconds(elapsed);
  }
  void SetZone(std::unique_ptr<TimeZone> zone) { local_zone = std::move(zone); }
  void SetUtcOffset(TimeSpan offset) { SetZone(std::make_unique<FixedTimeZone>(offset)); }

 private:
  DateTime wall_at_start{2024, 5, 15, 12, 0, 0, DateTimeKind::kUtc};
  double elapsed = 0;
  std::unique_ptr<TimeZone> local_zone = std::make_unique<FixedTimeZone>();
};

}  // namespace Platform
