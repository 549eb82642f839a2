/*
 * Does the calendar arithmetic of DateTime on a single count of ticks since the start of year 1.
 * Fields are worked out on demand by turning whole days into a std::chrono date, and the
 * constructors turn fields back into ticks. Results are clamped to the calendar and not refused,
 * so the conversions can rely on ticks that are in range and not negative.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/time_zone.h"

namespace Platform {
namespace {

namespace chrono = std::chrono;

// Day 0 is 1 January of year 1, so this is the number of 1 January 1970.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of 31 December 9999.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kLastYear = 9999;

chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

// Months carry into the year: month 14 of 2023 is February 2024, and month 0 is the December
// before.
chrono::year_month YearMonth(int year, int month) {
  return chrono::year(std::clamp(year, 1, kLastYear)) / chrono::January + chrono::months(month - 1);
}

// The offset in force when the zone's clocks show `local`. The first guess can land on the wrong
// side of a change to or from summer time, hence the second look.
TimeSpan OffsetAtLocal(DateTime local, const TimeZone& zone) {
  // Say the zone goes from +1 to +2 at 01:00 universal. Local 01:30 that day first finds +2, but
  // 23:30 the day before finds +1, which is right.
  return zone.OffsetAt(local - zone.OffsetAt(local));
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind) {
  const chrono::sys_days first_of_month = YearMonth(year, month) / 1;
  const int64_t days = first_of_month.time_since_epoch().count() + kDaysBeforeUnixEpoch + day - 1;
  const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
  // Clamped while still in seconds, because a wild day count turned into ticks would overflow 64
  // bits.
  const int64_t held = std::clamp<int64_t>(seconds, 0, kMaxTicks / TimeSpan::kTicksPerSecond);
  *this = DateTime(held * TimeSpan::kTicksPerSecond, kind);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::UnixEpoch() {
  return DateTime(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::kUtc);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned((YearMonth(year, month) / chrono::last).day()));
}

int DateTime::Year() const { return int(Calendar(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(Calendar(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(Calendar(ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// Day 0 gives 1, kMonday, and day 6 gives 7 % 7 = 0, kSunday, so the order of Weekday matters.
Weekday DateTime::DayOfWeek() const {
  // The calendar begins on a Monday.
  return static_cast<Weekday>((ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // With the span held to the calendar's length the sum cannot overflow, and it still reaches
  // either end from any moment.
  return DateTime(ticks + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), kind);
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
  if (kind == DateTimeKind::kLocal) return *this;
  return (*this + zone.OffsetAt(*this)).WithKind(DateTimeKind::kLocal);
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
  if (kind == DateTimeKind::kUtc) return *this;
  // OffsetAt wants a universal time and these ticks are local, hence the detour that ToLocalTime
  // does not need.
  return (*this - OffsetAtLocal(*this, zone)).WithKind(DateTimeKind::kUtc);
}

std::string DateTime::ToRoundTrip(const TimeZone& zone) const {
  const std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(),
                  Minute(), Second(), ticks % TimeSpan::kTicksPerSecond);
  if (kind == DateTimeKind::kUnspecified) return text;
  if (kind == DateTimeKind::kUtc) return text + "Z";
  const TimeSpan offset = OffsetAtLocal(*this, zone);
  // The sign comes from the whole offset, as the zero hours of -00:30 would lose it.
  return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+',
                     std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

}  // namespace Platform
