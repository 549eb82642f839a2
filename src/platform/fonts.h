#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// How much of each pixel a character covers. Rows run from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  std::vector<uint8_t> coverage;
};

// The game's typeface, backed by a second one for the characters it lacks. Measures are fractions
// of the font size and hold at every size, so a text breaks at the same places in any window.
class Fonts {
 public:
  virtual ~Fonts() = default;

  virtual float CapitalHeight() = 0;
  virtual float Advance(char32_t character) = 0;
  // What the typeface adds to the advance of `left` when `right` follows it; below 0 the two draw
  // closer.
  virtual float Kerning(char32_t left, char32_t right) = 0;

  // `size` is the font size in pixels; the shape is grown by `outline` pixels all round.
  virtual GlyphBitmap Rasterize(char32_t character, float size, float outline) = 0;
};

}  // namespace Platform
