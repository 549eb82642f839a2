/*
 * Splits the text at its dots and gives a version only when every piece parses as an unsigned
 * number.
 */
#include "data/version.h"

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {

std::optional<Version> Version::Parse(std::string_view text) {
  constexpr std::size_t kFewestNumbers = 2;
  constexpr std::size_t kMostNumbers = 4;
  Version version;
  for (const std::string& piece : Lumbrix::StringExtension::Split(text, '.')) {
    const std::optional<unsigned> number = Lumbrix::ParseNumber<unsigned>(piece);
    if (!number) return std::nullopt;
    version.numbers.push_back(*number);
  }
  const std::size_t count = version.numbers.size();
  // The count is judged after parsing: "7" and "1.2.3.4.5" consist of proper numbers and are still
  // refused.
  if (count < kFewestNumbers || count > kMostNumbers) return std::nullopt;
  return version;
}

}  // namespace Quindle
