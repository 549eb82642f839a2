/*
 * Builds small canvases from JSON, presses them with simulated pointer events and checks what the
 * widgets report and show. Most tests open one widget in the middle of the screen, hand it the
 * fixture's hear callback and compare the recorded numbers with an exact list, so a report too
 * many fails as well as one too few. Game time has to run for whatever is held, counted down or
 * animated.
 */
#include <gmock/gmock.h>

#include "engine/draw/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_effects.h"
#include "framework/extensions/transform_extension.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/ui/mesh_effects.h"
#include "framework/ui/my_ui_helper.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/touch_screen_keyboard_helper.h"
#include "framework/ui/ui_long_button.h"
#include "framework/ui/ui_rate_star.h"
#include "framework/ui/ui_remain_label.h"
#include "framework/ui/ui_repeat_button.h"
#include "framework/ui/ui_restricted_input.h"
#include "framework/ui/ui_tab_view.h"
#include "framework/ui/ui_toggle.h"
#include "framework/ui/ui_zoomable_rect.h"
#include "support/scene_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public SceneTest {
 protected:
  // One widget in the middle of the screen.
  Node& Open(const std::string& components, const std::string& children = "") {
    // The components are spliced in after a comma, so they must not be empty or end with one; the
    // children may be empty.
    return *OpenCanvas(R"({"size": [100, 100], "components": {"UIEmpty": {}, )" + components +
                       R"(}, "children": [)" + children + "]}")
                .Child(0);
  }
  // A clickable switch to put in a row.
  static std::string Cell(const std::string& name, int x, const std::string& components = "") {
    // Here extra components come before the fixed ones, so unlike in Open they must end with a
    // comma. Double braces are fmt's way to write a single one.
    return fmt::format(R"({{"name": "{}", "position": [{}, 0], "size": [80, 80],
        "components": {{{} "UIEmpty": {{}}, "Button": {{}}, "UIComplex": {{}}}}}})",
                       name, x, components);
  }
  // Presses the middle of the screen, where Open puts its widget.
  void Hold(double seconds) {
    Point(Type::kPointerDown, {0, 0});
    RunFor(seconds);
    Point(Type::kPointerUp, {0, 0});
  }

  std::vector<int> heard;
  // Flags are recorded as 1 and 0, which is why lists of true and false match too.
  const std::function<void(int)> hear = [this](int value) { heard.push_back(value); };
};

TEST_F(WidgetsTest, AToggleReportsFlipsButNotItsSetUp) {
  Node& node = Open(R"("UIToggle": {}, "Button": {}, "UIComplex": {"light_object": "on"})",
                    R"({"name": "on"})");
  // Must stay silent, or the list would start with an extra false.
  node.Get<UIToggle>()->SetState(false, hear);
  Tap(node);
  // The light object is inactive while the state is true.
  EXPECT_FALSE(node.Child(0)->IsActive());
  Tap(node);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(WidgetsTest, TheSelectedTabCannotBePressed) {
  Node& node =
      Open(R"("UITabView": {"items": [{"complex": "a"}, {"complex": "b", "object": "page"}]})",
           Cell("a", 0) + "," + Cell("b", 100) + R"(, {"name": "page"})");
  node.Get<UITabView>()->on_changed.Add(hear);
  // The view starts on "a", so the first tap says nothing, the second reports 1, and the third
  // hits a tab that is already selected.
  for (const char* tab : {"a", "b", "b"}) Tap(*node.Find(tab));
  EXPECT_TRUE(node.Find("page")->IsActive());
  // An index below the range selects the first tab instead of wrapping round.
  node.Get<UITabView>()->SetIndex(-3);
  EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(WidgetsTest, ALongButtonClicksOnlyAfterSixSteps) {
  UILongButton& button = *Open(R"("UILongButton": {})").Get<UILongButton>();
  button.on_click_update.Add(hear);
  button.on_click.Add([this] { hear(100); });
  Hold(0.5);
  RunFor(1);
  Hold(1.5);
  // The short hold gives steps 1 and 2 and no click. The next hold counts from 1 again, and the
  // click (100) comes after step 6.
  EXPECT_THAT(heard, ElementsAre(1, 2, 1, 2, 3, 4, 5, 6, 100));
}

TEST_F(WidgetsTest, ARepeatButtonClicksWhileHeldAndOnRelease) {
  Open(R"("UIRepeatButton": {})").Get<UIRepeatButton>()->on_click.Add([this] { hear(1); });
  Hold(1.1);
  // Nothing may be added once the button is released.
  RunFor(1);
  EXPECT_EQ(heard.size(), 5);
}

TEST_F(WidgetsTest, StarsGoByTheirNamesAndIgnoreAPassingMouse) {
  const std::string star = R"("UIRateStarItem": {}, "UIPointerHandler": {},)";
  // The stars are out of order among the children, so a value taken from the position instead of
  // the name would be wrong.
  Node& row = Open(R"("UIRateStar": {})",
                   Cell("3", 200, star) + "," + Cell("1", 0, star) + "," + Cell("2", 100, star));
  row.Get<UIRateStar>()->OnStart(hear);
  Point(Type::kPointerDown, {0, 0});
  Point(Type::kPointerMove, {100, 0});
  Point(Type::kPointerUp, {100, 0});
  // No button is down any more, so passing over star 3 changes nothing.
  Point(Type::kPointerMove, {200, 0});
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_FALSE(row.Find<UIComplex>("1")->IsDefault());
  EXPECT_TRUE(row.Find<UIComplex>("3")->IsDefault());
}

TEST_F(WidgetsTest, ACountdownTicksPastItsEndUntilItIsReplaced) {
  Node& node = Open(R"("Text": {}, "UIRemainLabel": {})");
  UIRemainLabel& label = *node.Get<UIRemainLabel>();
  // Replaced by the next call before any time passes, so its -1 must not be heard.
  label.SetString(MySystemHelper::Now(), [this] { hear(-1); });
  label.SetString("in {0}", MySystemHelper::Now() + TimeSpan::FromSeconds(2.5), [&] {
    hear(1);
    // Replaces the countdown from inside its own callback, on the second call after the end;
    // without this the calls would go on.
    if (heard.size() == 2) label.SetString("over");
  });
  RunFor(1.1);
  // 1.4 s are left, and the label rounds down.
  EXPECT_EQ(node.Get<Text>()->GetText(), "in 00:01");
  RunFor(6);
  EXPECT_THAT(heard, ElementsAre(1, 1));
  EXPECT_EQ(node.Get<Text>()->GetText(), "over");
}

TEST_F(WidgetsTest, AStepperStopsAtNumbersAndWrapsRoundTexts) {
  Node& node = Open(R"("Text": {}, "UIRestrictedInput":
      {"up_button": "up", "down_button": "down", "number_label": "."})",
                    Cell("up", 100) + "," + Cell("down", -100));
  // The stepper starts at its upper limit, so the tap reports 3 again. Texts go round instead:
  // down from index 0 leads to index 2, "c".
  node.Get<UIRestrictedInput>()->SetNumbers(1, 3, 3, hear);
  Tap(*node.Find("up"));
  node.Get<UIRestrictedInput>()->SetStrings({"a", "b", "c"}, 0, hear);
  Tap(*node.Find("down"));
  EXPECT_THAT(heard, ElementsAre(3, 2));
  EXPECT_EQ(node.Get<Text>()->GetText(), "c");
}

TEST_F(WidgetsTest, ARoundLabelFansWholeCharactersOut) {
  const Node& node = Open(R"("UIRoundLabel":
      {"prefab_label": "one", "point": [0, -100], "single_angle": 90, "text": "A丰C"})",
                          R"({"name": "one", "active": false, "components": {"Text": {}}})");
  const auto letters = node.AllInChildren<Text>();
  // The middle character takes three bytes in UTF-8, so splitting by bytes would give five
  // letters.
  ASSERT_EQ(letters.size(), 3);
  EXPECT_EQ(letters[1]->GetText(), "丰");
  // The letters lie on a circle around the point (0, -100), with the middle one at the origin. A
  // quarter turn from there puts the first at (-100, -100).
  EXPECT_LT(glm::distance(letters[0]->node().LocalPosition(), Vec3(-100, -100, 0)), 0.01f);
}

TEST_F(WidgetsTest, ZoomingBringsThePointToTheMiddle) {
  Node& node = Open(R"("UIZoomableRect": {})", R"({"position": [30, -20]})");
  node.Get<UIZoomableRect>()->ZoomToCenter(node.Child(0)->WorldPosition());
  RunFor(1.1);
  EXPECT_EQ(node.LocalScale().x, 5);
  // Counted from the corner of the 100 by 100 rectangle, the child at (30, -20) is at (50 + 30, 50
  // - 20) = (80, 30). That holds wherever the pivot is.
  EXPECT_LT(glm::length(node.LocalToWorld(node.LocalRect().min + Vec2(80, 30))), 0.001f);
}

TEST_F(WidgetsTest, AGradientLeavesAFlatQuadAlone) {
  UIGradient& gradient = *Open(R"("UIGradient": {"bottom_color": "#000000"})").Get<UIGradient>();
  Mesh mesh;
  mesh.AddQuad({{0, 0}, {1, 1}});
  // This quad has no height, so a colour worked out as a share of the height would divide by zero.
  mesh.AddQuad({{0, 0}, {1, 0}});
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, kBlack);
  EXPECT_EQ(mesh.vertices[1].color, kWhite);
  EXPECT_EQ(mesh.vertices[4].color, kWhite);
}

TEST_F(WidgetsTest, AGrayLabelSwapsItsEffectsBothWays) {
  Node& node = *OpenCanvas(R"({"components": {"Text": {}, "Outline": {}, "Shadow": {},
      "UIGrayLabel": {"normal_shadows": [0], "gray_shadows": [1]}}})")
                    .Child(0);
  // Going back to normal is checked too, since both effects have to be switched each time.
  for (const bool gray : {true, false}) {
    TransformExtension::SetGrayTransform(node, gray);
    EXPECT_EQ(node.Get<Outline>()->IsEnabled(), !gray);
    EXPECT_EQ(node.Get<Shadow>()->IsEnabled(), gray);
  }
}

TEST_F(WidgetsTest, AProgressBarRunsFromItsLeastWidthToItsFullOne) {
  Node& node = Open(R"("ProgressBar": {"start": 20, "width": 220})");
  // Half full is 20 + 0.5 * (220 - 20) = 120. A fill above 1 is held at the full width, and an
  // empty bar has width 0, not the start width of 20.
  for (const auto& [fill, width] : {std::pair{0.5f, 120}, {1.5f, 220}, {0.f, 0}}) {
    node.Get<ProgressBar>()->DOFillAmount(fill, 0.1f);
    RunFor(0.2);
    EXPECT_EQ(node.Size(), Vec2(width, 100));
  }
}

TEST_F(WidgetsTest, AHitAreaEndsWithItsChildren) {
  Node& node = *OpenCanvas(R"({"size": [400, 400], "components": {"UIRaycasts": {}, "Button": {}},
      "children": [{"position": [100, 0], "size": [80, 80], "components": {"UIEmpty": {}}}]})")
                    .Child(0);
  node.Get<Button>()->on_click.Add([this] { hear(1); });
  // Inside the parent's 400 units but outside its child, so the tap must miss. The child has no
  // button of its own, and a tap on it goes to the parent's.
  Tap({-100, 0});
  EXPECT_THAT(heard, ElementsAre());
  Tap({100, 0});
  EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(WidgetsTest, ASpinnerStandsInForAButtonsLabel) {
  const Node& node = *OpenCanvas(R"({"template": "kit_button_green"})").Child(0);
  MyUIHelper::AppendButtonLoading(node.Get<Button>());
  // Both must be false: no label to be found and no presses taken.
  EXPECT_FALSE(node.InChildren<Text>() || node.Get<Button>()->interactable);
  MyUIHelper::DeleteButtonLoading(node.Get<Button>());
  EXPECT_TRUE(node.InChildren<Text>() && node.Get<Button>()->interactable);
  // The spinner has to be removed, not just hidden.
  EXPECT_EQ(node.ChildCount(), 1);
}

TEST_F(WidgetsTest, TheKeyboardHandsOverWhatWasNotCancelled) {
  std::vector<std::string> texts;
  for (const bool cancel : {true, false}) {
    TouchScreenKeyboardHelper::StartKeyboard("", [&](const auto& text) { texts.push_back(text); });
    host.window().Push({.type = Type::kText, .text = cancel ? "no" : "yes"});
    Step();
    // The back key drops the text typed so far, while a tap elsewhere hands it over.
    cancel ? Back() : Tap({900, 500});
  }
  EXPECT_THAT(texts, ElementsAre("yes"));
}

}  // namespace
}  // namespace Lumbrix
