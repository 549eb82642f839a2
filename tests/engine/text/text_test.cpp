#include "engine/draw/draw_list.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"
#include "support/draw_test.h"

namespace Engine {
namespace {

using TextLayoutTest = EngineTest;

// The text with a bar wherever a new line starts.
std::string Lines(const std::string& text, const TextLayout& layout) {
  std::string marked = text;
  const auto& characters = layout.characters();
  for (size_t i = characters.size() - 1; i > 0; --i) {
    if (characters[i].pen.y != characters[i - 1].pen.y) marked.insert(characters[i].offset, "|");
  }
  return marked;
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
      {"农场纸牌游戏", "农场纸牌", "农场纸牌|游戏"},
      {"农场纸牌，好", "农场纸牌", "农场纸|牌，好"},
      {"获得1000", "获得100", "获得|1000"},
      {"欢迎来到农场玩纸牌", "欢迎来到农场玩纸", "欢迎来到农场|玩纸牌"},  // no stub of a last line
  };
  for (const auto& [text, widest, lines] : cases) {
    const Rect box{{0, 0}, TextLayout::PreferredSize(widest, {})};
    EXPECT_EQ(Lines(text, TextLayout(text, {}, box)), lines);
  }
}

TEST_F(TextLayoutTest, TheFontsKerningTightensPairsWithinALineAndTheMeasureFollowsIt) {
  const TextStyle style{.size = 100, .align = {0, 0}};
  const auto width = [&](std::string_view text) {
    return TextLayout::PreferredSize(text, style).x;
  };
  EXPECT_LT(width("AV"), width("A") + width("V") - 5);
  EXPECT_NEAR(width("<color=red>A</color>V"), width("AV"), 0.01);
  EXPECT_NEAR(width("A农"), width("A") + width("农"), 0.01) << "the typefaces kern only themselves";

  // Two lines as wide as one pair each, the second as far left as the first.
  const TextLayout layout("AVAV", style, {{0, 0}, {width("AV"), 500}});
  ASSERT_EQ(Lines("AVAV", layout), "AV|AV");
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
  EXPECT_NEAR(right.CellOf(1).max.x, 100, 0.01);
  EXPECT_NEAR(right.CellOf(1).max.y, 50, 0.01);
  EXPECT_NEAR(TextLayout("", {}, box).CellOf(0).Center().y, 0, 0.01);

  const TextLayout two_lines("a\n", {.line_spacing = 2, .align = {0, 0}}, box);
  EXPECT_NEAR(glm::distance(two_lines.CellOf(2).min, box.min), 0, 0.01);
  EXPECT_NEAR(two_lines.size().y, 3 * two_lines.CellOf(0).Size().y, 0.01);
}

TEST_F(TextLayoutTest, ShrinksUntilWordsFitWholeButNotBelowTheLeastSize) {
  const TextStyle style{.size = 60, .min_size = 20};
  const float width = TextLayout::PreferredSize("Harvest", {.size = 40}).x;
  EXPECT_EQ(TextLayout("Harvest", style, {{0, 0}, {width, 500}}).font_size(), 40);

  const TextLayout cramped("Harvest time again", style, {{0, 0}, {90, 20}});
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
  EXPECT_EQ(colors, (decltype(colors){red, Color::Hex(0x00FF00), red, std::nullopt}));

  for (const std::string text : {"<color=#12>", "</color>", "<color=#FF0000", "a\xE4", "\x80z"}) {
    EXPECT_EQ(TextLayout(text, {}, {}).characters().size(), text.size()) << text;
  }
}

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
  for (const float side : {-1.f, 1.f}) {
    EXPECT_EQ(At(0, side * 0.65f), kBright);
    EXPECT_EQ(At(0, side * 0.75f), kRed);
  }
  EXPECT_EQ(At(0, 0.85f), kNothing);
  EXPECT_EQ(At(0, -0.9f), kBlue);
}

// The widths of the clear columns between the inked ones of the last shot, from left to right.
std::vector<int> GapsBetweenInk(const Platform::Pixels& shot) {
  constexpr uint8_t kInk = 96;
  std::vector<int> gaps;
  int last_inked = -1;
  for (int x = 0; x < shot.width; ++x) {
    bool inked = false;
    for (int y = 0; y < shot.height && !inked; ++y) inked = shot.At(x, y).r >= kInk;
    if (!inked) continue;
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
    label->node().SetActive(false);
    const std::vector<int> gaps = GapsBetweenInk(shot);
    ASSERT_EQ(gaps.size(), digits.size() - 1) << digits;
    for (size_t i = 0; i < gaps.size(); ++i) {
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
  label->node().SetLocalPosition({0.004f, -0.003f});
  Shoot();
  EXPECT_TRUE(shot.data != on_grid) << "a moving label glides";
  Shoot();
  EXPECT_TRUE(shot.data == on_grid);
}

TEST_F(TextDrawTest, AGrowingLabelIsRasterisedAtAFewSizesOnly) {
  const auto label = Write("A", 100);
  const auto target = host.graphics().MakeTarget(8, 8);
  for (int step = 1; step <= 100; ++step) {
    label->node().SetLocalScale(step / 100.f / kPixelsPerUnit);
    DrawScene(target.get());
  }
  EXPECT_LE(PerWorld<GlyphCache>().size(), 8u);
}

TEST_F(TextDrawTest, AFullGlyphCacheSpoilsNoLabel) {
  Write("Farm", 100);
  Shoot();
  const auto alone = shot.data;
  for (int size = 230; size < 250; ++size) {
    Write("MWQOGDHN", size)->node().SetLocalPosition({0, 50});
  }
  Shoot();
  ASSERT_LT(PerWorld<GlyphCache>().size(), 20u * 8) << "the cache never filled up";
  EXPECT_TRUE(shot.data == alone);
}

}  // namespace
}  // namespace Engine
