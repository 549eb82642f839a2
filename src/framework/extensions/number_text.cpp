#include "framework/extensions/number_text.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "framework/extensions/string_extension.h"

namespace Lumbrix {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = StringExtension::Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<unsigned> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = StringExtension::ToLower(StringExtension::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string GeneralNumberText(double number) {
  return number == 0 ? "0" : fmt::format("{:.15G}", number);  // never "-0"
}

}  // namespace Lumbrix
