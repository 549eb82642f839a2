/*
 * Runs tutorial overlays over a small screen with a scroll list, two buttons and an input field.
 * The buttons and the finished steps write words to one shared log, which shows what ran and in
 * what order. Other tests read the overlay's hole and arrow and compare them with the target's
 * bounds, measured in the overlay's own space.
 */
#include "flow/tutorials/tutorial_helper.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rectangles.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "flow/tutorials/base_tutorial.h"
#include "framework/input/escape_input_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

constexpr const char* kScreen = R"({"children": [
  {"name": "canvas", "template": "scene_canvas", "children": [
    {"name": "list", "template": "kit_scroll_list", "position": [300, 0]},
    {"name": "other", "template": "kit_button_red", "position": [-600, -300]},
    {"name": "field", "template": "kit_input", "position": [-600, 300]}]}]})";
// Away from the list, the red button and the field, so a tap here lands on none of them.
constexpr Vec2 kEmptySpot{-900, 0};

class TutorialHelperTest : public SceneTest {
 protected:
  TutorialHelperTest() {
    UseFiles({{"screen.prefab", kScreen}});
    scene = MySceneManager::GetDefault().Navigation("screen");
    list = scene->node().Find<ScrollRect>("canvas/list");
    button = Instantiate("kit_button_green", list->Content())->Get<Button>();
    button->on_click.Add([this] { log += "button "; });
    other = scene->node().Find("canvas/other");
    other->Get<Button>()->on_click.Add([this] { log += "other "; });
    // The screen has to finish opening before a test taps on it or measures it.
    RunFor(kOpeningTime);
  }

  // With any_tap false only the button itself ends the step; with true a tap elsewhere does so as
  // well.
  void PointAtButton(bool any_tap, Direction direction = Direction::kUp) {
    TutorialHelper::StartButtonTutorial(button, "Tap it", {0, 0}, direction, {0, 0}, Done(),
                                        TutorialHelper::kCircleMask, any_tap);
  }
  Action Done() {
    return [this] { log += "done "; };
  }
  // Looked up anew on each call, so it finds the overlay that is open now.
  Ref<BaseTutorial> Shade() const { return scene->node().InChildren<BaseTutorial>(); }
  static bool BackKeyBlocked() { return EscapeInputHelper::Get().IsBusying(); }

  Ref<BaseScene> scene;
  Ref<ScrollRect> list;
  Ref<Button> button;
  Ref<Node> other;
  std::string log;
};

TEST_F(TutorialHelperTest, OnlyTheButtonEndsAButtonStepAndItsOwnActionRunsFirst) {
  PointAtButton(false);
  // This tap comes before the step has opened and does nothing, just like the later one on the
  // other button: the log is still empty after both.
  Tap(button->node());
  RunFor(kOpeningTime);
  Tap(*other);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(BackKeyBlocked());
  EXPECT_FALSE(list->vertical);

  Tap(button->node());
  EXPECT_FALSE(BackKeyBlocked());
  EXPECT_TRUE(list->vertical);
  // The end of the step gives the list back its vertical scrolling without also turning on the
  // horizontal one.
  EXPECT_FALSE(list->horizontal);
  Tap(button->node());
  Tap(*other);
  // The first "button done " comes from the one tap that ended the step, the button's own action
  // ahead of the step's. The later taps reach both buttons again and add no second "done ".
  EXPECT_EQ(log, "button done button other ");
}

TEST_F(TutorialHelperTest, StepsThatEndOnAnyTapPressNothingBeneath) {
  PointAtButton(true);
  RunFor(kOpeningTime);
  Tap(*other);
  TutorialHelper::StartHightLight(other, "", {0, 0}, Direction::kUp, {0, 0}, Done());
  RunFor(kOpeningTime);
  Tap(*other);
  TutorialHelper::StartDialog(scene, Done(), "Hello", {0, 0}, 0);
  Tap(*other);
  // Three steps each took a tap on the red button. Had any tap gone through to it, "other " would
  // stand in the log.
  EXPECT_EQ(log, "done done done ");
  EXPECT_FALSE(TutorialHelper::IsShowing(*scene));
}

TEST_F(TutorialHelperTest, AnInputStepEndsWithTheEditing) {
  const Ref<InputField> field = scene->node().Find<InputField>("canvas/field");
  TutorialHelper::StartInputTutorial(field, "Name?", {0, 0}, Direction::kDown, {0, 0}, Done());
  RunFor(kOpeningTime);
  Tap(field->node());
  // Tapping the field only begins the editing. The step ends when the tap on the empty spot takes
  // the focus away.
  EXPECT_EQ(log, "");
  Tap(kEmptySpot);
  EXPECT_EQ(log, "done ");
}

TEST_F(TutorialHelperTest, TheBackKeyReturnsWithTheLastOverlayHoweverItGoes) {
  TutorialHelper::StartDialog(scene, Done(), "First", {0, 0}, 0);
  TutorialHelper::StartDialog(scene, Done(), "Second", {0, 0}, 0);
  Tap(kEmptySpot);
  // The tap ended one of the two dialogs, and the one that is left must go on blocking the back
  // key by itself.
  EXPECT_TRUE(BackKeyBlocked());

  MySceneManager::GetDefault().Clear();
  RunFor(kOpeningTime);
  EXPECT_FALSE(BackKeyBlocked());
  // Clearing the scenes removes the remaining dialog without running its action, so there is one
  // "done " and not two, but the block is still lifted.
  EXPECT_EQ(log, "done ");
}

TEST_F(TutorialHelperTest, TheHoleClosesInOnTheTargetAndTheArrowStandsAtItsEdge) {
  PointAtButton(false, Direction::kRight);
  const Rect target = BoundsIn(button->node(), Shade()->node());
  const Ref<Node> arrow = Shade()->node().Find("tutorial_arrow_ui");
  // The hole starts far wider than the button and then shrinks onto it, so this has to be read
  // before any time passes.
  EXPECT_GT(Shade()->GetHole().corner_radius, 1100);
  EXPECT_FLOAT_EQ(arrow->LocalRotation().z, -90);
  EXPECT_FLOAT_EQ(arrow->LocalPosition().x, target.max.x);
  RunFor(1);
  // The arrow's middle starts on the target's right edge and moves out by half the arrow's width.
  EXPECT_NEAR(arrow->LocalPosition().x, target.max.x + arrow->Size().x / 2, 1);
  RunFor(1);
  EXPECT_EQ(Shade()->GetHole().center, target.Center());
  // The final radius is nine tenths of half the target's diagonal. A target of 300 by 400 has a
  // diagonal of 500, which gives 250 * 0.9 = 225.
  EXPECT_NEAR(Shade()->GetHole().corner_radius, glm::length(target.Size()) / 2 * 0.9f, 0.1f);
}

TEST_F(TutorialHelperTest, TheHoleAndTheArrowFollowATargetThatTheWindowMoves) {
  // Anchored to the lower left corner, the button moves with the window's edge instead of keeping
  // its distance from the middle.
  other->SetAnchors({0, 0}, {0, 0});
  other->SetAnchoredPosition({300, 200});
  TutorialHelper::StartHightLight(other, "", {0, 0}, Direction::kUp, {0, 0}, Done());
  RunFor(kOpeningTime);
  const Vec2 before = Shade()->GetHole().center;

  host.window().Resize({2560, 1080});
  RunFor(0.1f);
  // Measured again after the resize, since the hole has to match where the button is now and not
  // where the step began.
  const Vec2 target = BoundsIn(*other, Shade()->node()).Center();
  EXPECT_LT(target.x, before.x - 300);
  EXPECT_EQ(Shade()->GetHole().center, target);
  EXPECT_NEAR(Shade()->node().Find("tutorial_arrow_ui")->LocalPosition().x, target.x, 0.1f);
}

TEST_F(TutorialHelperTest, AHoleByTheWindowsEdgeFlattensThereSoThatItsRimStaysInSight) {
  other->SetAnchors({0, 0}, {0, 0});
  // So near the corner a full circle would cross the edge. With a radius of 200, for example, one
  // around a point 60 above the bottom would reach 140 below it.
  other->SetAnchoredPosition({120, 60});
  TutorialHelper::StartButtonTutorial(other->Get<Button>(), "", {0, 0}, Direction::kUp, {0, 0},
                                      Done());
  RunFor(1);
  const BaseTutorial::Hole& hole = Shade()->GetHole();
  const Rect window = Shade()->node().LocalRect();
  const Rect target = BoundsIn(*other, Shade()->node());
  EXPECT_GT(hole.center.x - hole.size.x / 2, window.min.x);
  EXPECT_GT(hole.center.y - hole.size.y / 2, window.min.y);
  // A radius smaller than the full circle's shows that the hole was flattened and not merely
  // pushed inwards.
  EXPECT_LT(hole.corner_radius, glm::length(target.Size()) / 2 * 0.9f);
  // Still all around the target's middle, and as far out on the open sides as the circle.
  EXPECT_LT(hole.center.y - hole.size.y / 2, target.Center().y);
  // The right side is open, so it lies a full radius from the target's middle even though the
  // hole's own centre is no longer there.
  EXPECT_NEAR(hole.center.x + hole.size.x / 2,
              target.Center().x + glm::length(target.Size()) / 2 * 0.9f, 2);
}

TEST_F(TutorialHelperTest, ABubbleGrowsWithItsTextAndKeepsItClearOfTheButtonUnderIt) {
  // Returns the gap between the words and the tap hint, then the height of the bubble.
  const auto text_room = [](Node& dialog) {
    const Ref<Text> label = dialog.Find("bubble")->InChildren<Text>();
    const Rect text = BoundsIn(label->node(), dialog);
    const Rect hint = BoundsIn(*dialog.Find("tap_hint"), dialog);
    // The label's box can be taller than its words, so their lower edge is worked out from the
    // middle: a centre at 20 and a preferred height of 60 put it at -10.
    const float text_bottom = text.Center().y - label->PreferredHeight() / 2;
    return std::pair(text_bottom - hint.max.y, dialog.Find("bubble")->Size().y);
  };
  const Ref<Node> canvas = scene->node().Find("canvas");
  const Ref<Node> short_one = TutorialHelper::CreateDialog(canvas, "Hello!", {0, 0});
  const Ref<Node> long_one = TutorialHelper::CreateDialog(
      canvas, "Three lines of words, and every one of them wide enough to need the whole bubble.",
      {0, 0});
  RunFor(kOpeningTime);  // popped in
  const auto [short_room, short_height] = text_room(*short_one);
  const auto [long_room, long_height] = text_room(*long_one);
  EXPECT_GT(long_height, short_height);
  EXPECT_GE(long_room, 10.f);
  // The bubble grows by less than its text does, so the long text has the smaller gap, but still
  // one of at least 10.
  EXPECT_GT(short_room, long_room);
}

}  // namespace
}  // namespace Quindle
