#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, always with a point as the decimal separator, whatever the locale.
namespace Lumbrix {

// The number that the whole text spells, white space around it allowed. Absent when it does not
// fit or is not finite. For int, unsigned, std::int64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// At most 15 significant digits: "12", "0.5", "1E+15", "1.5E-05".
std::string GeneralNumberText(double number);

// Cuts towards zero and stops at the type's limits, where a plain cast is undefined.
template <std::integral Integer>
Integer TruncateClamped(double number) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(number)) return 0;
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(number);
}

}  // namespace Lumbrix
