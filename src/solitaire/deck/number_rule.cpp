/*
 * Reads a card's number string in two ways: IsWellFormed judges its form strictly, while Parse
 * accepts any text and falls back to 0.
 */
#include "solitaire/deck/number_rule.h"

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {

namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

bool NumberRule::IsWellFormed(std::string_view text) {
  if (text.empty()) return true;
  const size_t separator = text.find('_');
  if (separator != text.npos) {
    return IsDigits(text.substr(0, separator)) && IsDigits(text.substr(separator + 1));
  }
  // A lone "-" is refused, because nothing is left for IsDigits.
  return IsDigits(text.starts_with('-') ? text.substr(1) : text);
}

NumberRule NumberRule::Parse(std::string_view text) {
  using Lumbrix::StringExtension::ReadSplit32;
  constexpr char kSeparator = '_';
  if (text.find(kSeparator) != text.npos) {
    return {.from_parts = true,
            .suit = ReadSplit32(text, 0, kSeparator),
            .rank = ReadSplit32(text, 1, kSeparator)};
  }
  const int value = Lumbrix::ParseNumber<int>(text).value_or(0);
  if (value >= 0) return {.number = value};
  // "-7" gives rank 7. The lowest int has no positive counterpart, so it is raised by one before
  // the sign is turned.
  return {.from_parts = true, .rank = -std::max(value, -std::numeric_limits<int>::max())};
}

}  // namespace Quindle
