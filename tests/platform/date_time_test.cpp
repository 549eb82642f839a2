/*
 * Checks calendar arithmetic, conversion between universal and local time, and parsing against
 * fixed expected values. The zone is passed in explicitly, so the results do not depend on the
 * machine's own.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include "platform/time_zone.h"

namespace Platform {
namespace {

// An hour ahead, and two from 01:00 universal time on 31 March 2024.
class SpringZone final : public TimeZone {
  TimeSpan OffsetAt(DateTime universal) const override {
    return TimeSpan::FromHours(universal < DateTime(2024, 3, 31, 1) ? 1 : 2);
  }
};

TEST(DateTimeTest, KeepsTheCalendar) {
  // Ticks are 100 nanoseconds counted from the start of year 1, which lies 719,162 days before
  // 1970.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  const DateTime leap_day = DateTime(2024, 2, 28, 23, 30).AddHours(1);
  EXPECT_EQ(leap_day.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(leap_day.DayOfWeek(), Weekday::kThursday);
  // 31 days of January and 29 of February.
  EXPECT_EQ(leap_day.DayOfYear(), 60);
  // 2100 is divisible by 100 but not by 400, so it has no 29 February.
  EXPECT_EQ(DateTime(2100, 2, 28).AddDays(1).Month(), 3);
}

TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  // A span far beyond the calendar stops at its last tick instead of overflowing.
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(1e300).ToRoundTrip(FixedTimeZone()),
            "9999-12-31T23:59:59.9999999");
}

TEST(DateTimeTest, ConvertsOnBothSidesOfSummerTime) {
  const SpringZone zone;
  // Half-hour steps from 23:00 to 02:30 universal time, across the change at 01:00.
  for (int minutes = 0; minutes < 240; minutes += 30) {
    const DateTime universal = DateTime(2024, 3, 30, 23).AddMinutes(minutes);
    EXPECT_EQ(universal.ToLocalTime(zone).ToUniversalTime(zone), universal) << minutes;
  }
  EXPECT_EQ(DateTime(2024, 3, 31, 1).ToLocalTime(zone).ToRoundTrip(zone),
            "2024-03-31T03:00:00.0000000+02:00");
}

TEST(DateTimeTest, ParsesLenientlyAndWritesOneForm) {
  // With this offset of -03:30, 17:05+01:00 is 16:05 universal and 12:35 local. Digits past the
  // seventh are cut, not rounded.
  const FixedTimeZone zone(TimeSpan::FromMinutes(-210));
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-09T17:05:00.1234567Z", "2024-03-09T17:05:00.1234567Z"},
      {"2024-03-09T17:05:00.123456789", "2024-03-09T17:05:00.1234567"},
      {"2024-03-09T17:05:00+01:00", "2024-03-09T12:35:00.0000000-03:30"},
      {" 2024/3/9 7:05 ", "2024-03-09T07:05:00.0000000"},
      {"3/9/2024", "2024-03-09T00:00:00.0000000"},
      {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
      {"", "refused"},
      {"2023-02-29", "refused"},
      {"2024-03-09T24:00", "refused"},
      {"2024-03-09 noon", "refused"},
  };
  for (const auto& [text, expected] : cases) {
    const std::optional<DateTime> parsed = DateTime::Parse(text, zone);
    EXPECT_EQ(parsed ? parsed->ToRoundTrip(zone) : "refused", expected) << text;
  }
}

}  // namespace
}  // namespace Platform
