/*
 * Derives local and UTC game time from one start reading plus the real time elapsed and the
 * offset, all kept per world.
 */
#include "framework/helpers/my_system_helper.h"

#include <cmath>

#include "platform/clock.h"

namespace Lumbrix {
namespace {

struct GameClock {
  // In whole milliseconds.
  TimeSpan Elapsed() const {
    const auto real = TimeSpan::FromSeconds(GetHost().clock().RealSeconds() - real_seconds);
    return TimeSpan::FromMilliseconds(std::round((real + offset).TotalMilliseconds()));
  }

  DateTime utc_now = GetHost().clock().UtcNow();
  // Must stay declared after `utc_now`, from which it is initialised. The zone is read just once,
  // so Now and UtcNow keep a constant distance.
  DateTime now = utc_now.ToLocalTime(GetHost().clock().zone());
  double real_seconds = GetHost().clock().RealSeconds();
  TimeSpan offset;
};

}  // namespace

DateTime MySystemHelper::Now() {
  const GameClock& clock = PerWorld<GameClock>();
  return clock.now + clock.Elapsed();
}

DateTime MySystemHelper::UtcNow() {
  const GameClock& clock = PerWorld<GameClock>();
  return clock.utc_now + clock.Elapsed();
}

void MySystemHelper::AdjustServerTime(TimeSpan time_span) {
  // Shifts add up: two of 5 seconds move both times by 10.
  PerWorld<GameClock>().offset += time_span;
}

void MySystemHelper::RestServerTime() { PerWorld<GameClock>().offset = {}; }

}  // namespace Lumbrix
