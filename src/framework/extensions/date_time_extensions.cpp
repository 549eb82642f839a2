/*
 * Finds the start and number of a week, and writes dates and times with padded fields.
 */
#include "framework/extensions/date_time_extensions.h"

#include <fmt/format.h>

namespace Lumbrix::DateTimeExtensions {
namespace {

constexpr int kDaysPerWeek = 7;

DateTime WeekStart(DateTime today, Platform::Weekday first) {
  const int ahead = static_cast<int>(today.DayOfWeek()) - static_cast<int>(first);
  // Adding 7 keeps the remainder from going negative: with weeks from Monday, a Sunday goes back 6
  // days.
  return today.Date().AddDays(-((ahead + kDaysPerWeek) % kDaysPerWeek));
}

}  // namespace

DateTime WeekStartSunday(DateTime today) { return WeekStart(today, Platform::Weekday::kSunday); }

DateTime WeekStartMonday(DateTime today) { return WeekStart(today, Platform::Weekday::kMonday); }

int WeekNumber(DateTime today) {
  const DateTime origin(2020, 1, 3);
  // Monday 6 January 2020 is 3 days after the origin and gives (3 - 1) / 7 + 1 = 1; a week later
  // gives 2. The count runs on across years.
  return ((WeekStartMonday(today) - origin).Days() - 1) / kDaysPerWeek + 1;
}

std::string ToShortDateString2(DateTime at) {
  return fmt::format("{:02}-{:02}-{:02}", at.Year(), at.Month(), at.Day());
}

std::string ToLongHourString(DateTime at) {
  return fmt::format("{:02}-{:02}-{:02}-{:02}", at.Hour(), at.Minute(), at.Second(),
                     at.Millisecond());
}

std::string ToLongDateString2(DateTime at) {
  return fmt::format("{} {:02}:{:02}:{:02}", ToShortDateString2(at), at.Hour(), at.Minute(),
                     at.Second());
}

}  // namespace Lumbrix::DateTimeExtensions
