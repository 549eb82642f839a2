/*
 * Runs tweens and list scrolling on live nodes and compares where things stand partway through and
 * after the end. Each test starts an action, lets scene time pass with RunFor and then reads
 * positions or components. On the list canvas 100 pixels make one world unit and the viewport's
 * centre is the origin, so expected heights follow from row positions. The sprite test needs no
 * scene and works on a plain texture.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_effects.h"
#include "framework/extensions/scroll_rect_extensions.h"
#include "framework/extensions/sprite_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "support/scene_test.h"

namespace Lumbrix {
namespace {

using namespace TransformExtension;

class NodeExtensionsTest : public SceneTest {
 protected:
  // A list 400 high of rows 100 high.
  ScrollRect& OpenList(int rows) {
    Node& canvas = OpenCanvas(R"({"name": "list", "size": [400, 400],
        "components": {"ScrollRect": {"content": "viewport/content"}},
        "children": [{"name": "viewport", "margins": 0, "children": [
          {"name": "content", "anchor": "stretch_top", "pivot": "top",
           "components": {"VerticalLayoutGroup": {}, "ContentSizeFitter": {"height": true}}}]}]})");
    ScrollRect& list = *canvas.Find<ScrollRect>("list");
    for (int row = 0; row < rows; ++row) Node::Create("row", list.Content())->SetSize({400, 100});
    return list;
  }
};

TEST_F(NodeExtensionsTest, ArcsBulgeByTheirOwnLength) {
  // At half time an arc lies half its own length off the middle of the straight line. From 0,0 to
  // 4,3 the length is 5 and the middle is 2,1.5; moving 2.5 at right angles gives 0,3. The first
  // case ends at depth 7, which the flight has to ignore.
  const struct {
    bool world;
    Vec3 start, end;
    Vec2 middle;
  } kCases[] = {{false, {0, 0, 0}, {4, 0, 7}, {2, -2}},
                {false, {0, 0, 0}, {4, 3, 0}, {0, 3}},
                {false, {0, 0, 0}, {4, -3, 0}, {4, 0}},
                // In the world, on the side nearer the origin.
                {true, {-4, 0, 0}, {0, 3, 0}, {0, 0}}};
  for (const auto& [world, start, end, middle] : kCases) {
    Node& node = *Node::Create("flyer");
    world ? DOBeizer(node, 1, start, end) : DOLocalBeizer(node, 1, start, end);
    RunFor(0.5);
    EXPECT_LT(glm::distance(Vec2(node.WorldPosition()), middle), 0.01f) << middle.x;
    RunFor(0.6);
    EXPECT_EQ(node.WorldPosition(), Vec3(Vec2(end), 0));
  }
  EXPECT_FLOAT_EQ(DOBeizer(*Node::Create("far"), Vec3(20, 0, 0)).Duration(), 1.2f);
}

TEST_F(NodeExtensionsTest, AButterflyTurnsFirstAndThenFacesAlongItsArc) {
  Node& node = *Node::Create("butterfly");
  const Sequence flight = DOBeizerButterfly(node, {15, 0, 0}, {0, 0, -90});
  RunFor(0.4);  // the arc starts 63 degrees downwards
  EXPECT_EQ(node.WorldPosition(), Vec3(0));
  RunFor(flight.Duration());
  EXPECT_EQ(node.WorldPosition(), Vec3(15, 0, 0));
  // The path is level from end to end, so the arc climbs at its finish as steeply as it fell at
  // the start, and the given turn of -90 is added to that heading of 63.
  EXPECT_NEAR(node.WorldRotation().z, 63 - 90, 1);
}

TEST_F(NodeExtensionsTest, UngrayingRestoresTheLook) {
  Node& node = *OpenCanvas(R"({"template": "kit_button_green",
      "overrides": {"label": {"components": {"UILabel": {}}}}})")
                    .Child(0);
  const Text& label = *node.InChildren<Text>();
  // Switching off comes first, so the second round checks the way back from gray and not an
  // untouched button.
  for (const bool interactable : {false, true}) {
    UIExtensions::SetInteractable(*node.Get<Button>(), interactable);
    EXPECT_NE(node.Get<Image>()->gray, interactable);
    EXPECT_EQ(label.color == kWhite, interactable);
    EXPECT_EQ(node.InChildren<Outline>()->IsEnabled(), interactable);
  }
}

TEST_F(NodeExtensionsTest, CountsUpToTheExactNumber) {
  Text& label = *Node::Create("label")->Add<Text>();
  // Near 1.2e11 a float moves in steps of 8192, so the count needs more precision than that to
  // show the 30 gained by half time.
  UIExtensions::DOText(label, 123'456'789'000, 123'456'789'060, 1);
  RunFor(0.5);
  EXPECT_EQ(label.GetText(), "123,456,789,030");
  RunFor(0.6);
  EXPECT_EQ(label.GetText(), "123,456,789,060");
}

TEST_F(NodeExtensionsTest, CentresAndMovesTheItemsOfAList) {
  ScrollRect& list = OpenList(10);
  const Ref<Node> item = list.Content()->Child(6);
  // Row 6 has its centre 650 below the top of a content 1000 high; scrolling down 450 of the
  // possible 600 brings it to the viewport's middle.
  CenterToSelected(*item, 0);
  EXPECT_NEAR(item->WorldPosition().y, 0, 0.001f);

  // Centring the first row would scroll past the top, so the target is held at 1 and the row's
  // centre stays 50 below the edge.
  const auto top = ScrollRectExtensions::CalcCenterNormalized(list, *list.Content()->Child(0));
  EXPECT_EQ(top.target_normalized, 1);
  EXPECT_NEAR(top.target_final_pos, -50, 0.01f);

  EXPECT_THROW(ScrollRectExtensions::MoveItem(list, 6, 10, 1), std::out_of_range);
  bool moved = false;
  ScrollRectExtensions::MoveItem(list, *item, 0, 1.2f, [&] { moved = true; });
  RunFor(2);
  EXPECT_TRUE(moved && item->IsActive() && list.vertical);
  // The viewport's top edge is at 2 and half a row is 0.5, hence 1.5.
  EXPECT_NEAR(item->WorldPosition().y, 1.5f, 0.001f);
  EXPECT_EQ(list.Viewport()->ChildCount(), 1);
}

TEST_F(NodeExtensionsTest, AListThatFitsItsViewportStaysPut) {
  ScrollRect& list = OpenList(4);
  const Node& last = *list.Content()->Child(3);
  // Four rows of 100 fill the viewport exactly, so the scroll range is zero and must not be used
  // as a divisor.
  CenterToSelected(last, true, true, 0.1f);
  ScrollRectExtensions::CenterTo(list, last, 0.1f);
  RunFor(0.2);
  EXPECT_NEAR(glm::distance(last.WorldPosition(), Vec3(0, -1.5f, 0)), 0, 0.001f);
}

TEST(SpriteExtensionTest, ShrinksByWholeSteps) {
  constexpr Platform::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kPaper{255, 255, 255, 255};
  SpriteExtension::Texture source(100, 60, kRed);
  source.At(8, 4) = kBlue;
  const auto thumbnail = SpriteExtension::GetThumbnails(source, 4);
  EXPECT_EQ(std::pair(thumbnail.width, thumbnail.height), std::pair(25, 15));
  EXPECT_EQ(thumbnail.At(2, 1), kBlue);

  // The 100 by 60 picture shrinks to 10 by 6 and sits in the middle of the square, so rows 0, 1, 8
  // and 9 are paper.
  const auto cut = SpriteExtension::GetCut(source, 10, 10);
  EXPECT_THAT((std::array{cut.At(0, 1), cut.At(0, 2), cut.At(9, 7), cut.At(9, 8)}),
              ::testing::ElementsAre(kPaper, kRed, kRed, kPaper));
}

}  // namespace
}  // namespace Lumbrix
