#include "engine/text/line_breaking.h"

namespace Engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…～％,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

bool IsBlank(char32_t code) { return code == ' ' || code == '\n' || code == U'\u3000'; }

// Scripts written without spaces, and their full-width signs.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBefore(std::span<const PlacedCharacter> text, size_t index) {
  const char32_t before = text[index - 1].code;
  const char32_t after = text[index].code;
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  // After a blank a hyphen is a minus sign, and stays with its number.
  const bool hyphen = before == '-' && index >= 2 && !IsBlank(text[index - 2].code);
  return IsBlank(before) || hyphen || IsIdeographic(before) || IsIdeographic(after);
}

TextLine NextLine(std::span<const PlacedCharacter> text, size_t begin, float width) {
  // A box made to a text's own preferred width must hold it despite rounding.
  constexpr float kSlack = 1e-3f;
  TextLine line{begin, begin};
  std::optional<TextLine> at_last_break;
  for (float pen = 0; line.end < text.size(); ++line.end) {
    const PlacedCharacter& character = text[line.end];
    if (character.code == '\n') return {begin, line.end + 1, line.width};
    if (line.end > begin) pen += character.kerning;
    pen += character.advance;
    if (IsBlank(character.code)) continue;
    if (line.width > 0) {
      if (MayBreakBefore(text, line.end)) at_last_break = line;
      if (pen > width + kSlack) {
        return at_last_break.value_or(TextLine{begin, line.end, line.width, true});
      }
    }
    line.width = pen;
  }
  return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::span<const PlacedCharacter> text, float width) {
  std::vector<TextLine> lines{NextLine(text, 0, width)};
  while (lines.back().end < text.size()) lines.push_back(NextLine(text, lines.back().end, width));
  if (!text.empty() && text.back().code == '\n') lines.push_back({text.size(), text.size()});
  return lines;
}

}  // namespace Engine
