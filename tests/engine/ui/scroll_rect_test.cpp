/*
 * Drives a scroll list with pointer, wheel and scrollbar input and checks how far its content has
 * moved. The fixture builds the node tree from JSON; each test sends events through Pull and
 * Point, lets time pass with RunFor, then reads Scrolled, which rounds to whole units. With a 400
 * viewport over a 1400 row, the offset at rest runs from 0 to 1000.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/button.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

// A viewport 400 high over one button 1400 high.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    Build(R"({"name": "list", "size": [400, 400],
      "components": {"ScrollRect": {"scrollbar": "bar"}}, "children": [
        {"name": "viewport", "anchor": "stretch", "components": {"RectMask": {}}, "children": [
          {"name": "content", "anchor": "stretch_top", "pivot": "top",
           "components": {"VerticalLayoutGroup": {}, "ContentSizeFitter": {"height": true}},
           "children": [{"name": "row", "size": [400, 1400], "components": {"Image": {}, "Button": {}}}]}]},
        {"name": "bar", "position": [220, 0], "size": [20, 400],
         "components": {"Image": {}, "Scrollbar": {"handle": "handle"}}, "children": [{"name": "handle"}]}]})");
    list = Find<ScrollRect>("list");
    row = Find("list/viewport/content/row");
    row->Get<Button>()->on_click.Add([this] { ++clicks; });
  }

  long Scrolled() const { return std::lround(list->Content()->AnchoredPosition().y); }

  Ref<ScrollRect> list;
  Ref<Node> row;
  int clicks = 0;
};

TEST_F(ScrollRectTest, ADragScrollsInsteadOfClickingAndAFlickGlidesOn) {
  Pull({0, -100}, {0, 100});
  EXPECT_EQ(Scrolled(), 200);
  // Holding still for half a second before the release lets the drag speed die away, so the
  // content stays at 200 instead of gliding.
  RunFor(0.5);
  Point(Type::kPointerUp, {0, 100});
  RunFor(1);
  EXPECT_EQ(Scrolled(), 200);

  Pull({0, -50}, {0, 50});
  Point(Type::kPointerUp, {0, 50});
  RunFor(3);
  // The second drag adds only 100 to the 200, so a value above 400 has to come from the glide
  // after the release.
  EXPECT_GT(Scrolled(), 400);
  EXPECT_EQ(clicks, 0);

  list->vertical = false;
  Pull({0, -50}, {0, 50});
  Point(Type::kPointerUp, {0, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, PulledPastItsEndItResistsAndSpringsBack) {
  Pull({0, 100}, {0, -100});
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -150);
  Point(Type::kPointerUp, {0, -100});
  RunFor(1);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, WheelAndScrollbarStayWithinTheEnds) {
  Point(Type::kWheel, {0, 0}, -50);
  EXPECT_EQ(Scrolled(), 1000);
  // The bar is 400 high around its centre, so -200 is its lower end.
  EXPECT_EQ(Edges("list/bar/handle")[1], -200);
  Pull({220, -190}, {220, 400});
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, PositionsCountContentThatChangedInTheSameFrame) {
  row->SetSize({400, 2400});
  list->SetNormalizedPosition(kVertical, 0.25f);
  // The normalized position counts from the bottom: the range is 2400 - 400 = 2000, and 0.75 of it
  // lies above, which gives 1500.
  EXPECT_EQ(Scrolled(), 1500);

  row->SetSize({400, 100});
  RunFor(1);
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_FALSE(Find("list/bar")->IsActive());
}

}  // namespace

}  // namespace Engine
