#pragma once

#include <span>
#include <vector>

#include "engine/text/text_layout.h"

namespace Engine {

// The characters [begin, end) of a text. Spaces at its end do not count towards the width.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  bool splits_word = false;
  bool splits_phrase = false;  // of a text with break hints, between two of its Chinese characters
};

// Always gives at least one line. `width` is in the units of the characters' advances. When the
// text carries break hints, it breaks only there and at blanks, unless a phrase is wider than a
// line.
std::vector<TextLine> BreakLines(std::span<const PlacedCharacter> text, float width);

}  // namespace Engine
