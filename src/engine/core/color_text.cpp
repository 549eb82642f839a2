/*
 * Turns hex text into a color, or into nothing if its length, its "#" or a digit is wrong.
 */
#include "engine/core/color_text.h"

#include <charconv>

namespace Engine {

std::optional<Color> ParseColor(std::string_view text) {
  const bool has_alpha = text.size() == 9;
  unsigned digits = 0;
  if ((text.size() != 7 && !has_alpha) || text[0] != '#' ||
      std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end()) {
    return std::nullopt;
  }
  // "#11223380" splits into 0x112233 and 0x80, an alpha of 128 / 255 or about 0.5.
  return has_alpha ? Color::Hex(digits >> 8, (digits & 0xFF) / 255.f) : Color::Hex(digits);
}

}  // namespace Engine
