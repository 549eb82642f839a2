#include "engine/text/text_layout.h"

#include "engine/core/color_text.h"
#include "engine/core/world.h"
#include "engine/text/break_hint.h"
#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"
#include "platform/fonts.h"
#include "platform/host.h"

namespace Engine {
namespace {

// "#RRGGBB", or one of a few names.
std::optional<Color> TagColor(std::string_view text) {
  constexpr std::pair<std::string_view, unsigned> kNamed[] = {
      {"white", 0xFFFFFF}, {"red", 0xFF6259}, {"yellow", 0xFFE14D}, {"green", 0x7CE05A}};
  for (const auto& [name, rgb] : kNamed) {
    if (text == name) return Color::Hex(rgb);
  }
  return ParseColor(text);
}

// As shares of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kBlankLeading = 0.2f;  // the part of a line that may stick out of a box unseen

constexpr float kUnlimited = std::numeric_limits<float>::max();

bool IsBlank(char32_t code) { return code == ' ' || code == '\n' || code == U'\u3000'; }

// Obeys the tag that `text` starts with, if any, and returns its length.
size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  if (text.starts_with(kClose) && !colors.empty()) {
    colors.pop_back();
    return kClose.size();
  }
  if (!text.starts_with(kOpen)) return 0;
  const size_t end = text.find('>');
  if (end == text.npos) return 0;
  const std::optional<Color> color = TagColor(text.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

// Sets a character's advance, and its kerning after the one before it, at a font size of 1.
void Measure(PlacedCharacter& character, const PlacedCharacter* before) {
  if (character.code < ' ') return;
  Platform::Fonts& fonts = GetHost().fonts();
  character.advance = fonts.Advance(character.code);
  if (before && before->code >= ' ')
    character.kerning = fonts.Kerning(before->code, character.code);
}

// The text's characters, measured. A colour tag between two of them keeps them a kerned pair.
std::vector<PlacedCharacter> ReadCharacters(std::string_view text, bool tags) {
  std::vector<PlacedCharacter> characters;
  std::vector<Color> colors;
  bool hinted = false;
  bool joined = false;
  for (size_t offset = 0; offset < text.size();) {
    if (const size_t tag = tags ? ReadTag(text.substr(offset), colors) : 0) {
      offset += tag;
      continue;
    }
    const size_t start = offset;
    const char32_t code = Utf8::Next(text, offset);
    if (code == kBreakHint || code == kWordJoiner) {
      (code == kBreakHint ? hinted : joined) = true;
      continue;
    }
    PlacedCharacter& character = characters.emplace_back();
    character.offset = start;
    character.code = code == '\t' ? ' ' : code;
    character.hinted = std::exchange(hinted, false);
    character.joined = std::exchange(joined, false);
    Measure(character, characters.size() > 1 ? &characters[characters.size() - 2] : nullptr);
    if (!colors.empty()) character.color = colors.back();
  }
  return characters;
}

// A text broken into lines at one font size.
struct Block {
  Block(std::span<const PlacedCharacter> text, const TextStyle& style, float size, float width)
      : Block(style, size, BreakLines(text, style.wrap ? width / size : kUnlimited)) {}

  Block(const TextStyle& style, float size, std::vector<TextLine> broken)
      : size(size), lines(std::move(broken)) {
    for (const TextLine& line : lines) extent.x = std::max(extent.x, line.width * size);
    extent.y = size * kLineHeight * (1 + (lines.size() - 1) * style.line_spacing);
  }

  bool Fits(Vec2 box) const {
    constexpr float kSlack = 0.1f;
    return extent.x <= box.x + kSlack && extent.y - size * kBlankLeading <= box.y + kSlack;
  }

  bool SplitsWord() const { return std::ranges::any_of(lines, &TextLine::splits_word); }

  // Words and hinted phrases that run on to the next line.
  std::ptrdiff_t Splits() const {
    return std::ranges::count_if(
        lines, [](const TextLine& line) { return line.splits_word || line.splits_phrase; });
  }

  float size;
  std::vector<TextLine> lines;
  Vec2 extent{0, 0};
};

Block Fit(std::span<const PlacedCharacter> text, const TextStyle& style, Vec2 box) {
  Block block(text, style, style.size, box.x);
  while (style.min_size > 0 && block.size > style.min_size &&
         (!block.Fits(box) || block.SplitsWord())) {
    block = Block(text, style, std::max(block.size - 1, style.min_size), box.x);
  }
  return block;
}

// The longest start of the text that fits with an ellipsis after it, at the size that it was fitted
// to. Blanks before the ellipsis are dropped, and it takes the colour of the character before it.
std::vector<PlacedCharacter> Shortened(const std::vector<PlacedCharacter>& text,
                                       const TextStyle& style, float size, Vec2 box) {
  constexpr char32_t kEllipsis = U'\u2026';
  const auto cut = [&](size_t kept) {
    std::vector<PlacedCharacter> start(text.begin(), text.begin() + kept);
    while (!start.empty() && IsBlank(start.back().code)) start.pop_back();
    PlacedCharacter& ellipsis = start.emplace_back();
    ellipsis.code = kEllipsis;
    ellipsis.offset = text[kept].offset;
    Measure(ellipsis, start.size() > 1 ? &start[start.size() - 2] : nullptr);
    if (start.size() > 1) ellipsis.color = start[start.size() - 2].color;
    return start;
  };
  // The whole text does not fit, and an ellipsis alone has to do when nothing more does.
  size_t fits = 0;
  size_t too_long = text.size();
  while (too_long - fits > 1) {
    const size_t kept = (fits + too_long) / 2;
    (Block(cut(kept), style, size, box.x).Fits(box) ? fits : too_long) = kept;
  }
  return cut(fits);
}

// Breaks a message of a few lines at the narrowest width that needs no more lines and splits no
// more words, so that its lines come out about equally long and the last is no stray word or
// character.
Block Balanced(Block block, std::span<const PlacedCharacter> text, const TextStyle& style) {
  // A longer text reads as a page, whose lines fill the box.
  constexpr size_t kBalancedLines = 3;
  constexpr float kPrecision = 0.25f;  // of the font size
  const size_t count = block.lines.size();
  if (!style.wrap || !style.balance || count < 2 || count > kBalancedLines) return block;
  float fits = block.extent.x;
  float too_narrow = 0;
  while (fits - too_narrow > block.size * kPrecision) {
    const float width = (fits + too_narrow) / 2;
    const Block narrower(text, style, block.size, width);
    const bool keeps = narrower.lines.size() == count && narrower.Splits() <= block.Splits();
    (keeps ? fits : too_narrow) = width;
  }
  Block balanced = fits < block.extent.x ? Block(text, style, block.size, fits) : std::move(block);
  // At that width the first lines are full. When the last is left short, those after the first
  // are evened out as a message of their own.
  constexpr float kShortShare = 0.5f;
  if (count < kBalancedLines ||
      balanced.lines.back().width * balanced.size >= balanced.extent.x * kShortShare) {
    return balanced;
  }
  const size_t second = balanced.lines[1].begin;
  const std::span<const PlacedCharacter> rest_text = text.subspan(second);
  const Block rest =
      Balanced(Block(rest_text, style, balanced.size, balanced.extent.x), rest_text, style);
  std::vector<TextLine> lines{balanced.lines.front()};
  for (TextLine line : rest.lines) {
    line.begin += second;
    line.end += second;
    lines.push_back(line);
  }
  return Block(style, balanced.size, std::move(lines));
}

// Breaks the lines earlier until the last is more than a stray word or character, which looks lost
// under a centred text.
Block WithoutStub(Block block, std::span<const PlacedCharacter> text, const TextStyle& style) {
  constexpr float kShortestShare = 0.3f;
  while (block.lines.back().width * block.size < block.extent.x * kShortestShare) {
    Block narrower(text, style, block.size, block.extent.x - block.size / 2);
    if (narrower.lines.size() != block.lines.size() || narrower.SplitsWord() ||
        narrower.extent.x >= block.extent.x) {
      break;
    }
    block = std::move(narrower);
  }
  return block;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : placed(ReadCharacters(text, style.tags)) {
  const Vec2 room = box.max - box.min;
  Block block = Fit(placed, style, room);
  if (style.ellipsis && !block.Fits(room) && !placed.empty()) {
    placed = Shortened(placed, style, block.size, room);
    block = Block(placed, style, block.size, room.x);
  }
  block = Balanced(std::move(block), placed, style);
  const bool centred = style.align.x == 0.5f;
  if (style.balance && centred && text.find('\n') == text.npos) {
    block = WithoutStub(std::move(block), placed, style);
  }
  fitted_size = block.size;
  lines = static_cast<int>(block.lines.size());
  extent = block.extent;
  overflows = !block.Fits(room);
  // Capitals and digits sit in the middle of their line, so centred labels look centred.
  descent = fitted_size * (kLineHeight - GetHost().fonts().CapitalHeight()) / 2;

  const float top = box.min.y + (room.y - extent.y) * style.align.y + extent.y;
  float baseline = top - fitted_size * kLineHeight + descent;
  for (const TextLine& line : block.lines) {
    end_pen = {box.min.x + (room.x - line.width * fitted_size) * style.align.x, baseline};
    for (size_t i = line.begin; i < line.end; ++i) {
      placed[i].kerning = i > line.begin ? placed[i].kerning * fitted_size : 0;
      end_pen.x += placed[i].kerning;
      placed[i].pen = end_pen;
      placed[i].advance *= fitted_size;
      end_pen.x += placed[i].advance;
    }
    baseline -= fitted_size * kLineHeight * style.line_spacing;
  }
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style,
                               std::optional<float> width) {
  return Block(ReadCharacters(text, style.tags), style, style.size, width.value_or(kUnlimited))
      .extent;
}

Rect TextLayout::CellOf(size_t index) const {
  const bool exists = index < placed.size();
  const Vec2 corner = (exists ? placed[index].pen : end_pen) - Vec2(0, descent);
  return {corner, corner + Vec2(exists ? placed[index].advance : 0, fitted_size * kLineHeight)};
}

}  // namespace Engine
