/*
 * Holds a duration as one signed 64-bit tick count, from which everything else is worked out. The
 * From functions go through FromUnits(), which rounds, clamps and turns NaN into zero. A span is
 * read back either as whole parts, by integer division, or as one fractional total through In().
 * Arithmetic and comparison work on the ticks directly.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Platform {

// A length of time, counted in ticks of 100 ns. It may be negative.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

  // These round to the nearest tick, and stop at about 10,000 years either way.
  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }

  // The parts as a clock would show them: 90 minutes has Hours() 1 and Minutes() 30.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  // Division and remainder both cut towards zero, so the parts of a negative span are negative or
  // zero: -90 minutes gives Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks / kTicksPerMillisecond % 1000);
  }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  // Sums are not clamped. Two spans from the From functions fit, with at most 6.4e18 ticks against
  // a limit of about 9.2e18, but a longer chain of additions has to stay within it by itself.
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double count, int64_t ticks_per_unit);
  // Both numbers become double before the division, so the fraction survives: 90 minutes in hours
  // gives 1.5, not 1.
  constexpr double In(int64_t unit) const {
    return static_cast<double>(ticks) / static_cast<double>(unit);
  }

  int64_t ticks = 0;
};

}  // namespace Platform
