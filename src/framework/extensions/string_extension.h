#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text helpers: splitting, Base64, patterns and the ways the game writes large numbers.
namespace Lumbrix::StringExtension {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII letters only
// Every piece, empty ones included: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

std::string TOBase64(std::string_view content);
std::string TOBase64(int content);
// Throws for text that is not Base64.
std::string FromBase64(std::string_view content);
std::optional<std::string> TryFromBase64(std::string_view content);

// A value to put into a pattern.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::convertible_to<std::string_view> auto const& text)
      : value(std::string(text)) {}

  std::variant<std::int64_t, double, std::string> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills a pattern of the text tables. "{0}" is the first argument as it is; "{0:N0}" and "{0:N1}"
// add group separators and that many decimals, "{0:D2}" pads with zeros, "{0:P0}" is a percentage,
// and "{{" and "}}" are braces. A placeholder without an argument stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

// The suffix steps in one size late on purpose, so that a counter keeps four to six digits.
std::string ToShortString(std::int64_t number);       // 999,999 then 1,235k
std::string ToShortString(int number);                // 999,999 then 1,234.6k
std::string ToShortStringLower(std::int64_t number);  // 999,999 then 1,234.5k: cut, not rounded
std::string ToMiddleString(std::int64_t number);      // in full below 10^12, then 1,234.6B
std::string ToLongString(std::int64_t number);        // always in full: 1,234,567
std::string ToLongString(int number);
std::string ToLongString(double number);        // 999,999 then 1,234.6k
std::string ToMiniString(std::int64_t number);  // 0.5k
// With group separators and exactly `num` decimals, cut rather than rounded.
std::string ToShortString(double number, int num);

// A duration in the player's language: 90 gives 1.5 hours, and 90.0 is rounded to 2 hours.
std::string ToNumbersMinutes(std::int64_t minute);
std::string ToNumbersMinutes(double total_minutes);

// Field `dex` of one line of a table. A missing or malformed field reads as absent, 0 or empty.
std::optional<unsigned> TryReadSplitUint(std::string_view line, int dex, char separator = ',');
std::optional<int> TryReadSplit32(std::string_view line, int dex, char separator = ',');
int ReadSplit32(std::string_view line, int dex, char separator = ',');
float ReadSplitFloat(std::string_view line, int dex, char separator = ',');
std::string ReadSplitString(std::string_view line, int dex, char separator = ',');

}  // namespace Lumbrix::StringExtension
