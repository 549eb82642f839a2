#include "platform/common/system_clock.h"

#include <ctime>

namespace Platform {
namespace {

constexpr int kNanosecondsPerTick = 100;

TimeSpan ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return TimeSpan(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

// Unlike the monotonic clock this one runs while the machine sleeps, as the farm's timers must.
TimeSpan SinceBoot() { return ReadClock(CLOCK_BOOTTIME); }

}  // namespace

SystemClock::SystemClock() : started(SinceBoot()) { tzset(); }

DateTime SystemClock::UtcNow() const { return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME); }

double SystemClock::RealSeconds() const { return (SinceBoot() - started).TotalSeconds(); }

TimeSpan SystemClock::OffsetAt(DateTime universal) const {
  const time_t seconds = (universal - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  tm local{};
  localtime_r(&seconds, &local);
  // In whole minutes, as that is all a written time can carry.
  return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

}  // namespace Platform
