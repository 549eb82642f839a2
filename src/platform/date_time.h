#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time_span.h"

namespace Platform {

class TimeZone;

enum class DateTimeKind { kUnspecified, kUtc, kLocal };
enum class Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

// A moment in the years 1 to 9999, counted in ticks of 100 ns, with a kind that says which clock
// it was read from. Comparing and subtracting look at the ticks alone, so convert first when kinds
// differ. Arithmetic stops at either end of the calendar. The default value is MinValue().
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::kUnspecified);
  // Fields past their range carry over: the 32nd of January is the 1st of February.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::kUnspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
  // The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  DateTime WithKind(DateTimeKind new_kind) const { return DateTime(ticks, new_kind); }
  // Each takes an unspecified kind to be the one that needs converting. The zone is the clock's.
  DateTime ToLocalTime(const TimeZone& zone) const;
  DateTime ToUniversalTime(const TimeZone& zone) const;

  // "2024-03-09T17:05:00.0000000", then "Z" when universal or the zone's "+01:00" when local.
  std::string ToRoundTrip(const TimeZone& zone) const;
  // Reads "2024-03-09", "2024/3/9" or "3/9/2024", then optionally "T" or a space and a time with
  // or without seconds and their fraction. "Z" gives a universal time, an offset the same moment
  // in local time, and neither an unspecified one.
  static std::optional<DateTime> Parse(std::string_view text, const TimeZone& zone);

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::kUnspecified;
};

}  // namespace Platform
