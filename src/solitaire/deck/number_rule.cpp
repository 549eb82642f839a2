#include "solitaire/deck/number_rule.h"

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {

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
  return {.from_parts = true, .rank = -std::max(value, -std::numeric_limits<int>::max())};
}

}  // namespace Quindle
