/*
 * Checks where layout groups put their children, how size changes travel up to fitters, and that
 * an idle frame costs no measuring. Scenes are built from JSON, then changed through their nodes
 * and components. Most changes take effect in the next Step, while Layout::RebuildNow applies them
 * at once. Edges are rounded canvas units from the centre, in the order left, bottom, right, top.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;
using Edge = std::array<long, 4>;

// Stands in for content with a known size, 10 along either axis, and counts how often the layout
// asks for it.
class CountingSource final : public Component, public LayoutSource {
 public:
  LayoutSize Measure(Axis) const override {
    ++measured;
    return {.preferred = 10};
  }

  // Mutable because Measure is const but has to count.
  mutable int measured = 0;
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  // The group spans -200 to 200 by -100 to 100. With a spacing of 20 the row is 100 + 20 + 60 =
  // 180 wide and centred, so it starts at -90. With controlled widths "a" gets its preferred 200,
  // and "b" its 50 plus the spare 150.
  const struct {
    const char* group;
    Edge a, b;
  } cases[] = {
      {R"("HorizontalLayoutGroup": {"spacing": 20})", {-90, -20, 10, 20}, {30, -10, 90, 10}},
      {R"("VerticalLayoutGroup": {"align": "top_right", "padding": 10})",
       {90, 50, 190, 90},
       {130, 30, 190, 50}},
      {R"("VerticalLayoutGroup": {"expand_width": true})",
       {-200, -10, 200, 30},
       {-200, -30, 200, -10}},
      {R"("HorizontalLayoutGroup": {"control_width": true})",
       {-200, -20, 0, 20},
       {0, -10, 200, 10}},
      {R"("HorizontalLayoutGroup": {"control_width": true, "padding": [0, 0, 250, 0]})",
       {-200, -20, -75, 20},
       {-75, -10, -50, 10}},
      {R"("GridLayoutGroup": {"cell_size": [250, 50], "spacing": 10, "align": "top_left"})",
       {-200, 50, 50, 100},
       {-200, -10, 50, 40}},
      {R"("GridLayoutGroup": {"cell_size": 80, "rows": 1})", {-80, -40, 0, 40}, {0, -40, 80, 40}}};
  for (const auto& each : cases) {
    // The inactive child and the one that ignores the layout must take no space. The pivot of "a"
    // differs from the others to show that placing goes by edges. A right padding of 250 leaves
    // 150, halfway between the minimum total of 50 and the preferred 250, so "a" gets 125 and "b"
    // 25. A grid cell of 250 fits once across 400, so "b" goes below.
    Build(fmt::format(R"({{"name": "group", "size": [400, 200], "components": {{{}}}, "children": [
      {{"name": "a", "size": [100, 40], "pivot": "top_left",
        "components": {{"LayoutElement": {{"min_width": 50, "preferred_width": 200}}}}}},
      {{"size": [70, 70], "active": false}},
      {{"size": [70, 70], "components": {{"LayoutElement": {{"ignore_layout": true}}}}}},
      {{"name": "b", "size": [60, 20],
        "components": {{"LayoutElement": {{"preferred_width": 50, "flexible_width": 1}}}}}}]}})",
                      each.group));
    EXPECT_EQ(Edges("group/a"), each.a) << each.group;
    EXPECT_EQ(Edges("group/b"), each.b) << each.group;
  }
}

TEST_F(LayoutTest, ChangesDeepInsideReachTheOutermostFitterInOneFrame) {
  Build(R"({"name": "column", "size": [300, 0], "components": {
      "VerticalLayoutGroup": {"expand_width": true}, "ContentSizeFitter": {"height": true}},
    "children": [
      {"name": "label", "components": {"Text": {"text": "one"}, "ContentSizeFitter": {"height": true}}},
      {"name": "box", "size": [10, 100]}]})");
  const auto height = [&] { return Find("column")->Size().y; };
  // The box takes 100 of the column's height, and what remains is one line of text. The check that
  // follows makes sure the text was really measured before later heights build on it.
  const float line = height() - 100;
  ASSERT_GT(line, 30);

  // The new height has to pass from the text through the label's own fitter to the column's within
  // one step.
  Find<Text>("column/label")->SetText("a text that must wrap once");
  Step();
  EXPECT_NEAR(height(), 2 * line + 100, 2);

  Find("column/label")->Destroy();
  Step();
  EXPECT_EQ(height(), 100);

  Find("column/box")->SetSize({10, 40});
  // No step comes before the check, so the height must be right as soon as this returns.
  Layout::RebuildNow(*canvas);
  EXPECT_EQ(height(), 40);

  // A change made after a forced rebuild in the same frame still has to be noticed by the next
  // step.
  Find("column/box")->SetSize({10, 70});
  Step();
  EXPECT_EQ(height(), 70);
}

TEST_F(LayoutTest, ARowTooLongForItsPlaceShrinksToFitAndGrowsBackToItsSize) {
  Build(R"({"name": "row", "size": [200, 50],
    "components": {"HorizontalLayoutGroup": {}, "ScaleToFit": {}},
    "children": [{"name": "price",
      "components": {"Text": {"text": "9", "wrap": false}, "ContentSizeFitter": {"width": true}}}]})");
  const auto scale = [&] { return Find("row")->LocalScale().x; };
  EXPECT_EQ(scale(), 1);

  Find<Text>("row/price")->SetText("a price far too long for its row");
  Step();
  // The row keeps its size of 200 and shrinks by scale, so the scaled width of the text is what
  // must match.
  EXPECT_NEAR(scale() * Find("row/price")->Size().x, 200, 0.5);

  Find<Text>("row/price")->SetText("9");
  Step();
  // The short text would leave room to grow, but the scale stops at 1.
  EXPECT_EQ(scale(), 1);
}

TEST_F(LayoutTest, NothingIsMeasuredInAFrameWithoutChanges) {
  Build(R"({"name": "row", "components": {"ContentSizeFitter": {"width": true},
      "HorizontalLayoutGroup": {"control_width": true}}})");
  const auto source = Node::Create("item", Find("row"))->Add<CountingSource>();
  Step();
  EXPECT_EQ(Find("row")->Size().x, 10);
  // Building the row measured the item at least once, so the count restarts before the idle
  // frames.
  source->measured = 0;
  Step(5);
  EXPECT_EQ(source->measured, 0);
}

}  // namespace

}  // namespace Engine
