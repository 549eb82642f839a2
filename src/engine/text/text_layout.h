#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct TextStyle {
  float size = 36;
  float min_size = 0;      // above 0, the text shrinks as far as this to fit its box
  float line_spacing = 1;  // times the normal distance between lines
  Vec2 align{0.5f, 0.5f};  // (0, 0) is the box's bottom left, (1, 1) its top right
  bool wrap = true;
  bool tags = true;       // whether <color=#RRGGBB>...</color> is obeyed or shown
  bool ellipsis = false;  // a text that still does not fit ends early, with "…"
  bool balance = true;    // a message of a few lines has lines of about one length, and no stub

  bool operator==(const TextStyle&) const = default;
};

// One character of a text, in its place. Spaces and line feeds are among them; tags are not.
struct PlacedCharacter {
  char32_t code = 0;
  size_t offset = 0;  // of its first byte in the text
  Vec2 pen{0, 0};     // its left edge, on the baseline
  float advance = 0;
  float kerning = 0;  // what the font adds to the gap after the character before it on its line
  std::optional<Color> color;  // from a tag
  bool hinted = false;         // a break hint stands before it
  bool joined = false;         // a word joiner stands before it
};

// A UTF-8 text broken into lines and placed in a box, in the box's own units with y up. Lines break
// at spaces, after hyphens and between Chinese characters, but never at a word joiner, and inside a
// word only when it is wider than the box. A text that carries break hints breaks between Chinese
// characters only where a phrase is wider than the box. A message of a few lines is balanced: its
// lines come out about equally long. A text too large for its box overflows it, unless it is to end
// in an ellipsis. No graphics device is needed.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  // The room the text wants at its full size, wrapped at `width` when one is given.
  static Vec2 PreferredSize(std::string_view text, const TextStyle& style,
                            std::optional<float> width = std::nullopt);

  const std::vector<PlacedCharacter>& characters() const { return placed; }
  float font_size() const { return fitted_size; }
  int line_count() const { return lines; }
  Vec2 size() const { return extent; }
  bool Overflows() const { return overflows; }

  // A character's cell, one line high. Past the last one it is the empty cell where the next goes.
  Rect CellOf(size_t index) const;

 private:
  std::vector<PlacedCharacter> placed;
  float fitted_size = 0;
  float descent = 0;
  int lines = 0;
  Vec2 extent{0, 0};
  Vec2 end_pen{0, 0};
  bool overflows = false;
};

}  // namespace Engine
