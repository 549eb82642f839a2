/*
 * Turns numbers into the grouped, shortened or unit-bearing text that players read, and fills
 * numbered placeholders in patterns. FormatList walks a pattern and hands a placeholder's inside
 * to Fill, which picks the argument and passes it with its style to FormatOne. The public number
 * functions choose by size between the full number and a suffixed one, for which Scale picks the
 * unit. Nothing here keeps state between calls.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"
#include "framework/localization/localization_helper.h"

namespace Lumbrix::StringExtension {
namespace {

constexpr int kMaxPrecision = 15;
constexpr double kThousand = 1e3;
constexpr double kMillion = 1e6;
constexpr double kTrillion = 1e12;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

// "-1234567.5" becomes "-1,234,567.5".
std::string WithGroupSeparators(std::string number) {
  constexpr int kGroup = 3;
  const int first_digit = number.starts_with('-') ? 1 : 0;
  // Without a point, find gives npos, which the minimum turns into the end of the text.
  const int point = static_cast<int>(std::min(number.find('.'), number.size()));
  // Going from right to left keeps the remaining positions valid after an insertion. The strict
  // comparison keeps a comma from following the sign: -123456 gets one at 4 and none at 1.
  for (int at = point - kGroup; at > first_digit; at -= kGroup) number.insert(at, ",");
  return number;
}

// Halves go away from zero.
std::string Rounded(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Formatting alone would turn 2.5 into 2; std::round makes it 3 first.
  const double rounded = std::round(number * scale) / scale;
  // A small negative number rounds to -0, which would print its sign, so zero is replaced by a
  // plain 0.
  return WithGroupSeparators(fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals));
}

// Text ignores the style. D pads whole numbers with zeros, so 7 with D2 gives 07; D on a double,
// or an unknown letter, falls through to the plain number.
std::string FormatOne(const FormatArgument& argument, std::string_view style) {
  if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
  const auto* whole = std::get_if<std::int64_t>(&argument.value);
  const double number = whole ? static_cast<double>(*whole) : std::get<double>(argument.value);
  if (!style.empty()) {
    const int digits = std::clamp(ParseNumber<int>(style.substr(1)).value_or(0), 0, kMaxPrecision);
    // Whole numbers without decimals stay out of double, which cannot hold every integer above
    // 2^53.
    if (style[0] == 'N')
      return whole && digits == 0 ? ToLongString(*whole) : Rounded(number, digits);
    if (style[0] == 'P') return Rounded(number * 100, digits) + "%";
    if (style[0] == 'D' && whole) return fmt::format("{:0{}}", *whole, std::max(digits, 1));
  }
  return whole ? std::to_string(*whole) : GeneralNumberText(number);
}

// The text for a placeholder's inside, such as "0" or "1:N0".
std::optional<std::string> Fill(std::string_view inside,
                                std::initializer_list<FormatArgument> arguments) {
  const std::size_t colon = inside.find(':');
  const std::optional<unsigned> index = ParseNumber<unsigned>(inside.substr(0, colon));
  // No value makes FormatList copy the placeholder as it stands.
  if (!index || *index >= arguments.size()) return std::nullopt;
  return FormatOne(arguments.begin()[*index], colon == inside.npos ? "" : inside.substr(colon + 1));
}

struct Scaled {
  double number;
  const char* suffix;
};

// In the largest unit of which there are at least a thousand; failing that, in thousands.
Scaled Scale(double number) {
  // Largest first, since the first match wins: 1e9 becomes 1000 M, while 2,500,000 matches nothing
  // and becomes 2500 k. Negative numbers end in thousands too.
  constexpr std::array<Scaled, 3> kUnits{{{kTrillion, "T"}, {1e9, "B"}, {kMillion, "M"}}};
  for (const auto& [size, suffix] : kUnits) {
    if (number >= size * kThousand) return {number / size, suffix};
  }
  return {number / kThousand, "k"};
}

std::string Suffixed(double number, int decimals) {
  const Scaled scaled = Scale(number);
  return Rounded(scaled.number, decimals) + scaled.suffix;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
    const auto filled =
        close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
    if (filled) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      // A doubled brace stands for one, so {{0}} gives {0}.
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

std::string ToShortString(std::int64_t number) {
  return number < kMillion ? ToLongString(number) : Suffixed(number, 0);
}

// Goes through the double overload, so 1,500,000 gives 1,500.0k, where the 64-bit overload gives
// 1,500k.
std::string ToShortString(int number) { return ToLongString(static_cast<double>(number)); }

std::string ToShortString(double number, int num) {
  const std::string text = GeneralNumberText(number);
  std::string fraction = ReadSplitString(text, 1, '.');
  // Cuts or pads the digits without rounding: 1234.567 with num 1 becomes 1,234.5.
  fraction.resize(std::max(num, 0), '0');
  return WithGroupSeparators(ReadSplitString(text, 0, '.')) + "." + fraction;
}

std::string ToShortStringLower(std::int64_t number) {
  if (number < kMillion) return ToLongString(number);
  const Scaled scaled = Scale(number);
  // The decimal is cut here but rounded in ToMiniString: 1,299,999 gives 1,299.9k here and
  // 1,300.0k there.
  return ToShortString(scaled.number, 1) + scaled.suffix;
}

std::string ToMiddleString(std::int64_t number) {
  return number < kTrillion ? ToLongString(number) : Suffixed(number, 1);
}

std::string ToLongString(std::int64_t number) {
  return WithGroupSeparators(std::to_string(number));
}

std::string ToLongString(int number) { return ToLongString(std::int64_t{number}); }

std::string ToLongString(double number) {
  return number < kMillion ? Rounded(number, 0) : Suffixed(number, 1);
}

// Has no lower limit, so even 250 gets a suffix and becomes 0.3k.
std::string ToMiniString(std::int64_t number) { return Suffixed(number, 1); }

std::string ToNumbersMinutes(std::int64_t minute) {
  if (minute < kMinutesPerHour) return Localize("numbers_minute", minute);
  return Localize("numbers_hours", static_cast<double>(minute) / kMinutesPerHour);
}

// The unit is chosen before rounding, so 59.7 reads as 60 minutes, not as an hour.
std::string ToNumbersMinutes(double total_minutes) {
  // nearbyint takes halves to the even neighbour.
  if (total_minutes >= kMinutesPerHour) {
    return Localize("numbers_hours", std::nearbyint(total_minutes / kMinutesPerHour));
  }
  if (total_minutes >= 1) return Localize("numbers_minute", std::nearbyint(total_minutes));
  return Localize("numbers_seconds", std::nearbyint(total_minutes * kSecondsPerMinute));
}

}  // namespace Lumbrix::StringExtension
