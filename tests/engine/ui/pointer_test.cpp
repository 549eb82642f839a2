/*
 * Sends pointer events through the window and checks which node they hit, what its handlers hear
 * and when a button counts a click. The raycaster picks the topmost graphic, from which an event
 * rises to the nearest handler above it. A click needs the press and the release on the same
 * button, with nothing locking it in between. Events may be queued with Push and handled by a
 * later Step, which lets a test put several into one frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// Handles both presses and hovering and keeps them in one list, so their order relative to each
// other can be checked.
class Recorder final : public Component, public PressHandler, public HoverHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
  void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
  void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }

  std::vector<std::string> heard;
};

class PointerTest : public UiTest {
 protected:
  // The image sits on a child and the button itself has no graphic, so a click can arrive only by
  // rising from the child.
  void BuildButton() {
    Build(R"({"name": "button", "size": [200, 100], "components": {"Button": {}},
              "children": [{"anchor": "stretch", "components": {"Image": {}}}]})");
    button = Find<Button>("button");
    button->on_click.Add([this] { ++clicks; });
  }

  Ref<Button> button;
  int clicks = 0;
};

TEST_F(PointerTest, OfTwoTapsInOneFrameTheSecondWaitsForTheNext) {
  BuildButton();
  const Vec2 pixel = PerWorld<View>().WorldToScreen({0, 0});
  // These three and the release sent by Point share one frame. Only the first tap is handled in
  // it, and the second press waits with its release for the next step.
  for (const Type type : {Type::kPointerDown, Type::kPointerUp, Type::kPointerDown}) {
    host.window().Push({type, pixel.x, pixel.y});
  }
  Point(Type::kPointerUp, {0, 0});
  EXPECT_EQ(clicks, 1);
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TheTopmostGraphicThatLetsItselfBeHitWins) {
  // The ray hits 80 units right of the centre, inside the 200 wide later node. Turned by 90
  // degrees that node reaches only to 50 and is missed. A mask padding of 10 on the right cuts it
  // at 90, still a hit, and 30 cuts it at 70.
  const struct {
    const char* later_node;
    bool catches;
  } cases[] = {{R"("components": {"Image": {"color": "#00000000"}})", true},
               {R"("components": {"Image": {}}, "rotation": 90)", false},
               {R"("components": {"Image": {}}, "scale": 0)", false},
               {R"("components": {"Image": {}}, "active": false)", false},
               {R"("components": {"Image": {"raycast_target": false}})", false},
               {R"("components": {"Text": {"text": "label"}})", false},
               {R"("components": {"Image": {}, "CanvasGroup": {"blocks_raycasts": false}})", false},
               {R"("components": {"Image": {}, "GraphicRaycaster": {"enabled": false}})", false},
               {R"("components": {"Image": {}, "Canvas": {"mode": "nested", "order": -1}})", false},
               {R"("components": {"Image": {}, "RectMask": {"padding": [0, 0, 10, 0]}})", true},
               {R"("components": {"Image": {}, "RectMask": {"padding": [0, 0, 30, 0]}})", false}};
  for (const auto& each : cases) {
    Build(fmt::format(R"({{"name": "first", "size": [400, 400], "components": {{"Image": {{}}}}}},
                         {{"name": "later", "size": [200, 100], {}}})",
                      each.later_node));
    EXPECT_EQ(GraphicRaycaster::Raycast({0.8f, 0})->Name(), each.catches ? "later" : "first")
        << each.later_node;
  }
}

TEST_F(PointerTest, EventsRiseToTheHandlerAndAReleaseElsewhereIsNoClick) {
  BuildButton();
  const auto recorder = button->node().Add<Recorder>();
  Tap({0, 0});
  // The pointer still rests on the button after the tap, so no second "enter" is heard. The pull
  // ends at x = 300, beyond the edge at 100, which gives "exit" and an "up" without a click.
  Pull({0, 0}, {300, 0});
  Point(Type::kPointerUp, {300, 0});
  EXPECT_THAT(recorder->heard, ElementsAre("enter", "down", "up", "click", "down", "exit", "up"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WhateverLocksAButtonInMidPressPreventsTheClick) {
  // The lambdas look up the canvas and the button when called, so the list can be made before
  // BuildButton runs.
  const std::function<void(bool)> locks[] = {
      [](bool open) { PerWorld<EventSystem>().SetEnabled(open); },
      [&](bool open) { canvas->Get<GraphicRaycaster>()->SetEnabled(open); },
      [&](bool open) { canvas->GetOrAdd<CanvasGroup>()->interactable = open; },
      [&](bool open) { button->interactable = open; },
      [&](bool open) { button->node().SetActive(open); }};
  BuildButton();
  for (const auto& set_open : locks) {
    clicks = 0;
    Point(Type::kPointerDown, {0, 0});
    set_open(false);
    Point(Type::kPointerUp, {0, 0});
    // Leaves time for the press animation to end. A button locked while pressed must return to
    // full size, not stay shrunk.
    RunFor(0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->node().LocalScale(), Vec3(1));
    // The tap after unlocking shows that the lock left no half-finished press behind.
    set_open(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(PointerTest, APressShowsAndLeavesOtherAnimationsOfTheScaleIntact) {
  BuildButton();
  Node& node = button->node();
  Point(Type::kPointerDown, {0, 0});
  RunFor(0.1);
  EXPECT_LT(node.LocalScale().x, 0.95f);
  Point(Type::kPointerUp, {0, 0});
  // Starts while the button is still growing back after the release. The button's own animation
  // must neither stop this one nor overwrite its y, so y ends at 2 and x and z at 1.
  node.ScaleYTo(2, 0.1f);
  RunFor(0.5);
  EXPECT_EQ(node.LocalScale(), Vec3(1, 2, 1));
}

TEST_F(PointerTest, AClickIsHeardOnceAndMayDestroyItsButton) {
  BuildButton();
  int sounds = 0;
  PerWorld<ClickSounds>().on_click.Add([&](const auto&) { ++sounds; });
  // Added after the counting handler. It destroys the button while its own click is being
  // reported.
  button->on_click.Add([&] { canvas->Destroy(); });
  for (const Type type :
       {Type::kPointerDown, Type::kPointerUp, Type::kPointerDown, Type::kPointerUp}) {
    // Window pixels, with (960, 540) at the centre. Both taps are queued before the first is
    // handled, so the second finds its button gone.
    host.window().Push({.type = type, .x = 960, .y = 540});
  }
  // Two frames, since the second tap is held back for the next one.
  Step(2);
  // One more event makes the pointer handling run again after the node it last touched was
  // destroyed.
  Point(Type::kPointerMove, {10, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);
}

}  // namespace

}  // namespace Engine
