/*
 * Lays out text in boxes of chosen widths and compares where lines break, how wide they are and
 * where characters stand, then draws labels and reads the pixels. Most layout tests work from
 * tables: the box is as wide as a sample string measures on one line, which keeps the cases free
 * of font sizes. Lines turns a layout back into text with a bar at each break, so a failure can be
 * read at once. The drawing tests compare whole shots, or look into the glyph cache that the
 * labels share.
 */
#include <map>
#include <ranges>

#include "engine/draw/draw_list.h"
#include "engine/text/break_hint.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"
#include "support/draw_test.h"

namespace Engine {
namespace {

using TextLayoutTest = EngineTest;

// The text with a bar wherever a new line starts, and without its break hints.
std::string Lines(const std::string& text, const TextLayout& layout) {
  std::string marked = text;
  const auto& characters = layout.characters();
  // Goes from the end to the start, because a bar shifts the byte offsets of what follows it.
  // Offsets count the hints too, so these are taken out only at the end.
  for (size_t i = characters.size() - 1; i > 0; --i) {
    if (characters[i].pen.y != characters[i - 1].pen.y) marked.insert(characters[i].offset, "|");
  }
  return WithoutBreakHints(marked);
}

// Writes a break hint for each "/", which is easier to read in a test.
std::string Hinted(std::string text) {
  for (size_t at; (at = text.find('/')) != text.npos;) text.replace(at, 1, kBreakHintUtf8);
  return text;
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
  const struct {
    std::string text, widest, lines;
  } cases[] = {
      {"one two three", "one two", "one two |three"},
      {"well-known", "well-kno", "well-|known"},
      {"lose -50", "lose -5", "lose |-50"},
      {"a\n\nb", "wide", "a\n|\n|b"},
      {"mmmmm", "mm", "mm|mm|m"},
      {"农场纸牌游戏", "农场纸牌", "农场纸|牌游戏"},
      {"农场纸牌，好", "农场纸牌", "农场纸|牌，好"},
      {"获得1000", "获得100", "获得|1000"},
      {"欢迎来到农场玩纸牌", "欢迎来到农场玩纸", "欢迎来到农|场玩纸牌"},  // balanced
      {"one two three four five", "one two three four", "one two three |four five"},
  };
  // A space stays at the end of the line it follows, and need not fit: "one two " goes where only
  // "one two" has room. The last two cases would fit more on their first line, but give some up so
  // that the lines come out more even.
  for (const auto& [text, widest, lines] : cases) {
    const Rect box{{0, 0}, TextLayout::PreferredSize(widest, {})};
    EXPECT_EQ(Lines(text, TextLayout(text, {}, box)), lines);
  }
  // What is being typed keeps its breaks as it grows.
  const std::string typed = "one two three four five";
  const Rect box{{0, 0}, TextLayout::PreferredSize("one two three four", {})};
  EXPECT_EQ(Lines(typed, TextLayout(typed, {.balance = false}, box)), "one two three four |five");
}

// Filled line by line, so that no balancing hides where a line may end.
TEST_F(TextLayoutTest, ANumberStaysWithTheWordBeforeIt) {
  const struct {
    std::string text, widest, lines;
  } cases[] = {
      {"Nothing fits on a 9. Tap", "Nothing fits on a", "Nothing fits on |a 9. Tap"},
      {"Level 12 is open", "Level 1", "Level |12 is |open"},  // the word and number are too wide
  };
  // In the first case "a" would still fit on the first line, yet it moves down to stay with its
  // number. In the second, "Level 12" is wider than the box, so the space between them may break
  // after all.
  for (const auto& [text, widest, lines] : cases) {
    const Rect box{{0, 0}, TextLayout::PreferredSize(widest, {})};
    EXPECT_EQ(Lines(text, TextLayout(text, {.balance = false}, box)), lines) << text;
  }
}

TEST_F(TextLayoutTest, ANameWithWordJoinersStaysOnOneLine) {
  const std::string text = "kept as save-1.db";
  const Rect box{{0, 0}, TextLayout::PreferredSize("kept as save-", {})};
  // The hyphen is an ordinary place to break, and the box has room up to it. With the joiners the
  // whole name goes to the next line instead.
  EXPECT_EQ(Lines(text, TextLayout(text, {.balance = false}, box)), "kept as save-|1.db");
  EXPECT_EQ(Lines(Unbroken(text), TextLayout(Unbroken(text), {.balance = false}, box)),
            "kept as |save-1.db");
}

TEST_F(TextLayoutTest, ATextWithBreakHintsBreaksBetweenChineseCharactersOnlyInsideALongPhrase) {
  const struct {
    std::string text, widest, lines;
  } cases[] = {
      {"点击/牌堆/翻开", "点击牌", "点击|牌堆|翻开"},
      {"我们/喜欢/农场", "我们喜欢农", "我们喜欢|农场"},
      {"农场纸牌游戏/好", "农场纸牌", "农场纸牌|游戏好"},  // a phrase wider than a line
      {"我们现在/把 7 接在/后面", "把 7 接在后面",
       "我们现在|把 7 接在后面"},  // a space among them is no break
      {"每填满/一次/就能获得", "每填满一次就能", "每填满一次|就能获得"},
  };
  // The boxes hold a little more than whole phrases. In the first case three characters fit on a
  // line, but the second phrase would be split by the third, so it moves down whole.
  for (const auto& [text, widest, lines] : cases) {
    const Rect box{{0, 0}, TextLayout::PreferredSize(widest, {})};
    EXPECT_EQ(Lines(Hinted(text), TextLayout(Hinted(text), {}, box)), lines) << text;
  }
}

TEST_F(TextLayoutTest, BreakHintsAndWordJoinersAreNeitherDrawnNorMeasured) {
  const std::string text = Hinted("获得/金币");
  // Hints take no place among the characters, so an index into the layout is not an index into the
  // text.
  EXPECT_EQ(TextLayout(text, {}, {}).characters().size(), 4u);
  EXPECT_EQ(TextLayout::PreferredSize(text, {}), TextLayout::PreferredSize("获得金币", {}));
  EXPECT_EQ(WithoutBreakHints(Hinted("/a/b/")), "ab");
  const std::string joined = Unbroken("a-b-c");
  // Three letters and two hyphens; the joiners are not counted.
  EXPECT_EQ(TextLayout(joined, {}, {}).characters().size(), 5u);
  EXPECT_EQ(TextLayout::PreferredSize(joined, {}), TextLayout::PreferredSize("a-b-c", {}));
  EXPECT_EQ(WithoutBreakHints(joined), "a-b-c");
}

// A message of up to three lines, in a box of any width, has lines of about one length and leaves
// no word or phrase split, nor one or two characters alone on its last line.
TEST_F(TextLayoutTest, AShortMessageComesOutInEvenLinesWithWordsWhole) {
  const std::string messages[] = {
      Hinted("点击/比下方/手牌/大 1 或小 1 的牌。"),
      Hinted("没有/牌能/接 9 了。/点击/牌堆，/翻一张/新牌。"),
      Hinted("连续/消牌/会填满/连击条，/每填满/一次/就能获得/一颗/星星！"),
      "Tap a card that is one above or below the card on the pile.",
  };
  struct Line {
    int characters = 0;
    float left = 1e9f, right = -1e9f;
  };
  int balanced = 0;
  for (const std::string& text : messages) {
    const float one_line = TextLayout::PreferredSize(text, {}).x;
    // From a third of the text's width, where three lines or more are needed, to just under the
    // whole, where it is two. The box is high enough for any number of lines.
    for (float share = 0.36f; share < 1; share += 0.04f) {
      const TextLayout layout(text, {.align = {0, 1}}, {{0, 0}, {one_line * share, 1000}});
      const std::string shown = Lines(text, layout);
      // Up is positive, so the highest line comes first and the last line is at rbegin.
      std::map<float, Line, std::greater<>> lines;
      bool whole = true;
      for (size_t i = 0; i < layout.characters().size(); ++i) {
        const PlacedCharacter& character = layout.characters()[i];
        Line& line = lines[character.pen.y];
        // Must be read before the count goes up below. The start of the text itself is no break.
        const bool starts_line = i > 0 && line.characters == 0;
        // A line may start only at a hint or after a space; anything else has split a word or
        // phrase.
        whole &= !starts_line || character.hinted || layout.characters()[i - 1].code == ' ';
        ++line.characters;
        line.left = std::min(line.left, character.pen.x);
        // A space at the end of a line is not seen, so it must not make the line count as wider.
        if (character.code != ' ')
          line.right = std::max(line.right, character.pen.x + character.advance);
      }
      // Narrow boxes that need a fourth line are left out, as the promise covers up to three.
      if (lines.size() > 3) continue;
      ++balanced;
      EXPECT_TRUE(whole) << shown;
      EXPECT_GT(lines.rbegin()->second.characters, 2) << shown;
      const auto width = [](const auto& entry) { return entry.second.right - entry.second.left; };
      const auto [narrowest, widest] = std::ranges::minmax(lines | std::views::transform(width));
      EXPECT_GT(narrowest, widest / 2) << shown;
    }
  }
  // About 16 widths are tried for each of four messages. This makes sure that the check above did
  // not skip most of them.
  EXPECT_GT(balanced, 30);
}

TEST_F(TextLayoutTest, TheFontsKerningTightensPairsWithinALineAndTheMeasureFollowsIt) {
  const TextStyle style{.size = 100, .align = {0, 0}};
  const auto width = [&](std::string_view text) {
    return TextLayout::PreferredSize(text, style).x;
  };
  // At size 100 the pair must close up by more than 5, well beyond rounding.
  EXPECT_LT(width("AV"), width("A") + width("V") - 5);
  // A tag between two letters does not part them: they are kerned as if it were not there.
  EXPECT_NEAR(width("<color=red>A</color>V"), width("AV"), 0.01);
  EXPECT_NEAR(width("A农"), width("A") + width("农"), 0.01) << "the typefaces kern only themselves";

  // Two lines as wide as one pair each, the second as far left as the first.
  const TextLayout layout("AVAV", style, {{0, 0}, {width("AV"), 500}});
  ASSERT_EQ(Lines("AVAV", layout), "AV|AV");
  // Characters 0 and 2 start the two lines. Kerning the second A against the V before it would
  // move it away from the left edge, though that V is on another line.
  for (const size_t first : {0, 2}) {
    const PlacedCharacter& left = layout.characters()[first];
    const PlacedCharacter& right = layout.characters()[first + 1];
    EXPECT_NEAR(left.pen.x, 0, 0.01);
    EXPECT_NEAR(right.pen.x + right.advance - left.pen.x, layout.size().x, 0.01);
  }
}

TEST_F(TextLayoutTest, AlignmentIgnoresTrailingSpacesAndTheCaretFollowsTheText) {
  const Rect box{{-100, -50}, {100, 50}};
  const TextLayout right("ab ", {.align = {1, 1}}, box);
  // The b, not the space after it, stands at the right edge.
  EXPECT_NEAR(right.CellOf(1).max.x, 100, 0.01);
  EXPECT_NEAR(right.CellOf(1).max.y, 50, 0.01);
  // An empty text has a cell too, where a caret can stand in the middle of the box.
  EXPECT_NEAR(TextLayout("", {}, box).CellOf(0).Center().y, 0, 0.01);

  const TextLayout two_lines("a\n", {.line_spacing = 2, .align = {0, 0}}, box);
  // Cell 2 is one past the line break and holds no character. It is the caret's place on the empty
  // second line, which aligns to the bottom left corner.
  EXPECT_NEAR(glm::distance(two_lines.CellOf(2).min, box.min), 0, 0.01);
  // At a spacing of 2 the second line lies two line heights below the first, and adds its own
  // height: 2 + 1.
  EXPECT_NEAR(two_lines.size().y, 3 * two_lines.CellOf(0).Size().y, 0.01);
}

TEST_F(TextLayoutTest, ShrinksUntilWordsFitWholeButNotBelowTheLeastSize) {
  const TextStyle style{.size = 60, .min_size = 20};
  const float width = TextLayout::PreferredSize("Harvest", {.size = 40}).x;
  // The text starts at 60 and stops at the size whose width the box was made from, not at the
  // least size allowed.
  EXPECT_EQ(TextLayout("Harvest", style, {{0, 0}, {width, 500}}).font_size(), 40);

  const TextLayout cramped("Harvest time again", style, {{0, 0}, {90, 20}});
  // Even at 20 it does not fit, so it stays there and reports the overflow instead of becoming
  // unreadable.
  EXPECT_EQ(cramped.font_size(), 20);
  EXPECT_TRUE(cramped.Overflows());
}

TEST_F(TextLayoutTest, AnEllipsisEndsATextTooLargeForItsBoxAfterAllThatFits) {
  const struct {
    std::string text, room;  // the box is as large as `room` wants to be on one line
    bool wrap;
    std::u32string shown;
  } cases[] = {
      {"Hen", "Hen", false, U"Hen"},
      {"Bartholomew Featherstone", "Bartholomew F…", false, U"Bartholomew F…"},
      {"Big Barn", "Big …", false, U"Big…"},
      {"快乐的农场主人", "快乐的…", false, U"快乐的…"},
      {"one two three", "one two…", true, U"one two…"},  // rather than a second line
      {"Moo", "", false, U"…"},
  };
  // The box is one line high, so a text that may wrap is cut as well. A space just before the
  // ellipsis is dropped: "Big Barn" becomes "Big…" although there is room for "Big …".
  for (const auto& [text, room, wrap, shown] : cases) {
    const Rect box{{0, 0}, TextLayout::PreferredSize(room, {})};
    const TextLayout layout(text, {.wrap = wrap, .ellipsis = true}, box);
    std::u32string codes;
    for (const PlacedCharacter& character : layout.characters()) codes += character.code;
    EXPECT_TRUE(codes == shown) << text;
    EXPECT_EQ(layout.line_count(), 1) << text;
  }
}

TEST_F(TextLayoutTest, ColourTagsNestAndAnythingMalformedIsShown) {
  const TextLayout tagged("<color=#FF0000>a<color=#00FF00>b</color>c</color>d", {}, {});
  std::vector<std::optional<Color>> colors;
  for (const PlacedCharacter& character : tagged.characters()) colors.push_back(character.color);
  const Color red = Color::Hex(0xFF0000);
  // Closing the inner tag brings back the red around it. Outside both tags a character has no
  // colour of its own.
  EXPECT_EQ(colors, (decltype(colors){red, Color::Hex(0x00FF00), red, std::nullopt}));

  for (const std::string text : {"<color=#12>", "</color>", "<color=#FF0000", "a\xE4", "\x80z"}) {
    // Nothing may be swallowed: a broken tag is shown letter by letter, and a byte that is not
    // valid UTF-8 counts as one character.
    EXPECT_EQ(TextLayout(text, {}, {}).characters().size(), text.size()) << text;
  }
}

// The least that can put a layout on screen. A test sets the layout and paint once, and they are
// drawn where the node stands at each shot.
class Label final : public Drawable {
 public:
  void Draw(DrawList& list) override { painter.Draw(list, layout, node().WorldMatrix(), paint); }

  TextLayout layout;
  TextPaint paint;
  TextPainter painter;
};

class TextDrawTest : public DrawTest {
 protected:
  static Ref<Label> Write(std::string_view text, float size) {
    const auto label = Node::Create("label")->Add<Label>();
    // One unit of the layout becomes one pixel, so font sizes and outlines in these tests are in
    // pixels.
    label->node().SetLocalScale(1 / kPixelsPerUnit);
    label->layout = TextLayout(text, {.size = size, .wrap = false}, {});
    return label;
  }
};

TEST_F(TextDrawTest, TheFaceIsCentredInsideItsOutlineAndAboveItsShadow) {
  Write("I", 200)->paint = {.outline = 10,
                            .outline_color = Color::Hex(0xFF0000),
                            .shadow = {0, -20},
                            .shadow_color = Color::Hex(0x0000FF)};
  Shoot();
  // The letter ends between 0.65 and 0.75 both above and below the middle, with the outline of 0.1
  // around it. The shadow lies 0.2 lower, so it shows under the letter at -0.9 and not over it at
  // 0.85.
  for (const float side : {-1.f, 1.f}) {
    EXPECT_EQ(At(0, side * 0.65f), kBright);
    EXPECT_EQ(At(0, side * 0.75f), kRed);
  }
  EXPECT_EQ(At(0, 0.85f), kNothing);
  EXPECT_EQ(At(0, -0.9f), kBlue);
}

// The widths of the clear columns between the inked ones of the last shot, from left to right.
std::vector<int> GapsBetweenInk(const Platform::Pixels& shot) {
  // Fainter columns, such as the soft edge of a stroke, count as clear.
  constexpr uint8_t kInk = 96;
  std::vector<int> gaps;
  int last_inked = -1;
  for (int x = 0; x < shot.width; ++x) {
    bool inked = false;
    for (int y = 0; y < shot.height && !inked; ++y) inked = shot.At(x, y).r >= kInk;
    if (!inked) continue;
    // Needs an inked column on the left, so the margin before the first digit is no gap. Inked
    // columns side by side add none either.
    if (last_inked >= 0 && x > last_inked + 1) gaps.push_back(x - last_inked - 1);
    last_inked = x;
  }
  return gaps;
}

TEST_F(TextDrawTest, NoDigitStandsFartherFromItsNeighboursThanTheOthersDo) {
  // Each pair of neighbours in one direction or the other; no digit has a clear column inside it.
  std::vector<int> near_four;
  int widest_elsewhere = 0;
  for (const std::string digits : {"1234567890", "0987654321"}) {
    const auto label = Write(digits, 100);
    Shoot();
    // Otherwise the next shot would show both rows of digits on top of each other.
    label->node().SetActive(false);
    const std::vector<int> gaps = GapsBetweenInk(shot);
    // Ten digits leave nine gaps. Another number means that two digits touch or that one has a
    // clear column inside, and the indices below would no longer match.
    ASSERT_EQ(gaps.size(), digits.size() - 1) << digits;
    for (size_t i = 0; i < gaps.size(); ++i) {
      // Gap i lies between digits i and i + 1.
      if (digits[i] == '4' || digits[i + 1] == '4') {
        near_four.push_back(gaps[i]);
      } else {
        widest_elsewhere = std::max(widest_elsewhere, gaps[i]);
      }
    }
  }
  EXPECT_THAT(near_four, testing::Each(testing::Le(widest_elsewhere)));
}

TEST_F(TextDrawTest, ALabelAtRestLooksTheSameBetweenPixels) {
  const auto label = Write("Farm 农场", 30);
  Shoot();
  const auto on_grid = shot.data;
  // Less than half a pixel either way, so at rest the label belongs on the same pixels as before.
  label->node().SetLocalPosition({0.004f, -0.003f});
  Shoot();
  EXPECT_TRUE(shot.data != on_grid) << "a moving label glides";
  // The label has not moved since the last shot, so now it settles on the pixel grid and must
  // match the first picture exactly.
  Shoot();
  EXPECT_TRUE(shot.data == on_grid);
}

TEST_F(TextDrawTest, AGrowingLabelIsRasterisedAtAFewSizesOnly) {
  const auto label = Write("A", 100);
  // Nobody looks at this picture. It is small because only the drawing matters, which fills the
  // glyph cache.
  const auto target = host.graphics().MakeTarget(8, 8);
  for (int step = 1; step <= 100; ++step) {
    label->node().SetLocalScale(step / 100.f / kPixelsPerUnit);
    DrawScene(target.get());
  }
  // A hundred scales of one letter share at most eight cached glyphs, so nearby sizes must reuse
  // one another's.
  EXPECT_LE(PerWorld<GlyphCache>().size(), 8u);
}

TEST_F(TextDrawTest, AFullGlyphCacheSpoilsNoLabel) {
  Write("Farm", 100);
  Shoot();
  const auto alone = shot.data;
  for (int size = 230; size < 250; ++size) {
    // Far above the camera's view, so the picture still shows only the first label. Any difference
    // from the earlier shot is damage done to its glyphs.
    Write("MWQOGDHN", size)->node().SetLocalPosition({0, 50});
  }
  Shoot();
  // Twenty sizes of eight different letters would make 160 glyphs. Fewer in the cache means that
  // some were thrown out, which is the case to be tested.
  ASSERT_LT(PerWorld<GlyphCache>().size(), 20u * 8) << "the cache never filled up";
  EXPECT_TRUE(shot.data == alone);
}

}  // namespace
}  // namespace Engine
