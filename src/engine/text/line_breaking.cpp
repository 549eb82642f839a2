#include "engine/text/line_breaking.h"

#include <algorithm>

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

enum class Break {
  kNever,
  kBeforeNumber,       // only where the word and its number are wider than the line
  kBetweenIdeographs,  // in a text with break hints, only where a phrase is wider than the line
  kAllowed,
};

Break BreakBefore(std::span<const PlacedCharacter> text, size_t index, bool hinted_text) {
  const char32_t before = text[index - 1].code;
  const char32_t after = text[index].code;
  if (text[index].joined || kNeverFirst.find(after) != kNeverFirst.npos) return Break::kNever;
  if (kNeverLast.find(before) != kNeverLast.npos) return Break::kNever;
  // A number stays with the word before it: "on a 9" split as "on a" and "9" reads as a lone
  // figure on the next line.
  const bool number_after_word =
      before == ' ' && after >= '0' && after <= '9' && index >= 2 && !IsBlank(text[index - 2].code);
  if (number_after_word) return Break::kBeforeNumber;
  // After a blank a hyphen is a minus sign, and stays with its number.
  const bool hyphen = before == '-' && index >= 2 && !IsBlank(text[index - 2].code);
  if (text[index].hinted || hyphen) return Break::kAllowed;
  if (IsBlank(before)) {
    // Among Chinese characters a space only sets a number or a name apart, and the hints say
    // whether it may break.
    const bool beside_chinese =
        IsIdeographic(after) || (index >= 2 && IsIdeographic(text[index - 2].code));
    return hinted_text && beside_chinese ? Break::kBetweenIdeographs : Break::kAllowed;
  }
  if (!IsIdeographic(before) && !IsIdeographic(after)) return Break::kNever;
  return hinted_text ? Break::kBetweenIdeographs : Break::kAllowed;
}

TextLine NextLine(std::span<const PlacedCharacter> text, size_t begin, float width,
                  bool hinted_text) {
  // A box made to a text's own preferred width must hold it despite rounding.
  constexpr float kSlack = 1e-3f;
  TextLine line{begin, begin};
  std::optional<TextLine> at_last_break;
  std::optional<TextLine> before_number;
  std::optional<TextLine> inside_phrase;
  for (float pen = 0; line.end < text.size(); ++line.end) {
    const PlacedCharacter& character = text[line.end];
    if (character.code == '\n') return {begin, line.end + 1, line.width};
    if (line.end > begin) pen += character.kerning;
    pen += character.advance;
    if (IsBlank(character.code)) continue;
    if (line.width > 0) {
      switch (BreakBefore(text, line.end, hinted_text)) {
        case Break::kAllowed:
          at_last_break = line;
          break;
        case Break::kBeforeNumber:
          before_number = line;
          break;
        case Break::kBetweenIdeographs:
          inside_phrase = line;
          break;
        case Break::kNever:
          break;
      }
      if (pen > width + kSlack) {
        if (at_last_break) return *at_last_break;
        if (before_number) return *before_number;
        if (inside_phrase) {
          return {.begin = begin,
                  .end = inside_phrase->end,
                  .width = inside_phrase->width,
                  .splits_phrase = true};
        }
        return {.begin = begin, .end = line.end, .width = line.width, .splits_word = true};
      }
    }
    line.width = pen;
  }
  return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::span<const PlacedCharacter> text, float width) {
  const bool hinted = std::ranges::any_of(text, &PlacedCharacter::hinted);
  std::vector<TextLine> lines{NextLine(text, 0, width, hinted)};
  while (lines.back().end < text.size()) {
    lines.push_back(NextLine(text, lines.back().end, width, hinted));
  }
  if (!text.empty() && text.back().code == '\n') lines.push_back({text.size(), text.size()});
  return lines;
}

}  // namespace Engine
