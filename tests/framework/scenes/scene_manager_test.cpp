/*
 * Drives the default and the front scene manager through game time and checks sorting orders, the
 * shared dimmer, state messages, effects, clicks and the back key. The fixture opens one screen
 * before each test, and the tests put popups on top of it. What is asserted before a RunFor must
 * hold at once; what is asserted after it is what the effects leave behind.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/input/escape_button_controler.h"
#include "framework/input/escape_input_helper.h"
#include "framework/input/hand_system_helper.h"
#include "framework/scenes/background_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_canvas_helper.h"
#include "support/scene_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;
using Effects = SceneEffects;

class SceneManagerTest : public SceneTest {
 protected:
  // Member initializers run before this body, so the screen is already opening and the half second
  // lets it settle.
  SceneManagerTest() { RunFor(0.5); }

  Ref<BaseScene> Replace(SceneEffect hide = Effects::ScaleFadeOutEffect) {
    return layer.Popup("sample_popup", Effects::ScaleFadeInEffect, std::move(hide));
  }
  // One dimmer serves both managers, so its order tells which scene it currently lies beneath.
  static int DimmerOrder() { return BackgroundHelper::Get().node().Get<UICanvas>()->GetLayer(); }
  static float DimmerAlpha() { return BackgroundHelper::Get().node().InChildren<Image>()->color.a; }
  static float AlphaOf(BaseScene& scene) { return scene.node().InChildren<CanvasGroup>()->alpha; }

  void Record(BaseScene& scene, std::string name) {
    // The name is captured by value because the listener outlives this call.
    scene.AddListener([this, name](const auto& state, auto&) { heard.push_back(name + state); });
  }

  // Must stay above screen, whose initializer uses it.
  MySceneManager& layer = MySceneManager::GetDefault();
  Ref<BaseScene> screen = layer.Navigation("sample_screen");
  std::vector<std::string> heard;
};

TEST_F(SceneManagerTest, OrdersScenesAndTheDimmer) {
  const auto first = Replace();
  const auto second = Replace();
  EXPECT_EQ(screen->BackgroundCanvasUI()->GetLayer(), 2770);
  // The second popup goes 10 above the first, and the dimmer lies between the screen and both
  // popups.
  EXPECT_THAT(
      (std::array{screen->GetLayer(), first->GetLayer(), second->GetLayer(), DimmerOrder()}),
      ElementsAre(2800, 2850, 2860, 2820));
  EXPECT_EQ(MyCanvasHelper::FindTutorialCanvas(first)->GetLayer(), 2855);

  // Closing reorders at once, with no time passing: the popup left on top moves from 2850 to 3100
  // and its tutorial canvas stays 5 above it. A scene that is already closing cannot be closed
  // again.
  EXPECT_TRUE(layer.Close(second));
  EXPECT_FALSE(layer.Close(second));
  EXPECT_EQ(first->GetLayer(), 3100);
  EXPECT_EQ(MyCanvasHelper::FindTutorialCanvas(first)->GetLayer(), 3105);
  EXPECT_EQ(first->node().ChildCount(), 2);

  EXPECT_EQ(MySceneManager::GetFront().Popup("sample_popup")->GetLayer(), 5300);
  EXPECT_EQ(DimmerOrder(), 5260);
  RunFor(2);
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.9f);
  // The reference is const, so it can turn false only because its scene is gone.
  EXPECT_FALSE(second);

  MySceneManager::GetFront().Clear();
  EXPECT_EQ(layer.Navigation("sample_screen")->GetLayer(), 2800);
  RunFor(1.1);
  // Navigation replaces the old screen and takes the remaining popup with it, so both references
  // must be empty.
  EXPECT_FALSE(screen || first);
  EXPECT_EQ(DimmerAlpha(), 0);
}

TEST_F(SceneManagerTest, TellsOfEachStateInOrder) {
  Record(*screen, "screen ");
  const auto popup = layer.Popup("sample_popup");
  Record(*popup, "popup ");
  // Brackets the opening effect: 0.43 s is too early, and by 0.48 s "popup Opened" must have been
  // sent, or "Closing" would come first in the list.
  RunFor(0.43);
  EXPECT_EQ(popup->SceneState(), "Opening");
  RunFor(0.05);
  popup->CloseSelf();
  RunFor(0.5);
  // The screen starts to show while the popup is still closing, and is done before the popup
  // reports Closed.
  EXPECT_THAT(heard, ElementsAre("screen Hiding", "screen Hided", "popup Opened", "popup Closing",
                                 "screen Showing", "screen Showed", "popup Closed"));
}

TEST_F(SceneManagerTest, APopupComesBackHoweverSoonTheOneAboveItCloses) {
  const SceneEffect kHides[] = {Effects::ScaleFadeOutEffect, Effects::ColorFadeOutEffect};
  const auto lower = Replace();
  for (const SceneEffect& hide : kHides) {
    // Closes the upper popup in the moment it opens, during the effects, and after they have
    // ended.
    for (const double seconds : {0.0, 0.1, 1.0}) {
      RunFor(1);
      const auto upper = Replace(hide);
      RunFor(seconds);
      upper->CloseSelf();
      RunFor(1);
      // Both effects leave the scene they run on inactive, so an active lower popup shows that no
      // late hide had the last word.
      ASSERT_TRUE(lower->node().IsActive()) << seconds;
      EXPECT_EQ(AlphaOf(*lower), 1) << seconds;
      EXPECT_EQ(lower->SceneState(), "Showed");
      EXPECT_TRUE(lower->GetGraphicRaycaster());
    }
  }
}

TEST_F(SceneManagerTest, EveryEffectCompletesOnTime) {
  const struct {
    SceneEffect effect;
    double seconds;
    bool stays_active;
  } kCases[] = {
      {Effects::DelayEffect, 0.02, true},          {Effects::ColorFadeInEffect, 0.51, true},
      {Effects::ColorFadeOutEffect, 0.5, false},   {Effects::ScaleFadeInEffect, 0.45, true},
      {Effects::ScaleFadeOutEffect, 0.4, false},   {Effects::TopFadeInEffect, 0.6, true},
      {Effects::TopFadeOutEffect, 0.6, false},     {Effects::HalfTopFadeInEffect, 0.35, true},
      {Effects::HalfTopFadeOutEffect, 0.35, true}, {Effects::DownFadeInEffect, 0.6, true},
      {Effects::DownFadeOutEffect, 0.6, false},    {Effects::CustomizeOpenEffect, 0.02, true},
      {Effects::CustomizeCloseEffect, 0.02, true}};
  for (const auto& [effect, seconds, stays_active] : kCases) {
    // The fade-outs in the table leave the screen inactive, so each case has to wake it first.
    screen->node().SetActive(true);
    const double start = Time::Now();
    double end = 0;
    effect(*screen, 0.2f, [&] { end = Time::Now(); });
    RunFor(1);
    // The delay comes on top of the effect: ScaleFadeInEffect ends after 0.2 + 0.45 = 0.65 s. A
    // callback that never came leaves end at 0, which makes the difference negative and fails.
    EXPECT_NEAR(end - start, 0.2 + seconds, kFrame);
    EXPECT_EQ(screen->node().IsActive(), stays_active);
  }
}

TEST_F(SceneManagerTest, OnlyAnUncoveredUnlockedSceneTakesClicks) {
  const Node& button = *screen->node().Find("normal_canvas/safe_area/setting_btn");
  int clicks = 0;
  button.Get<Button>()->on_click.Add([&] { ++clicks; });
  const auto takes_click = [&] {
    Tap(button);
    // The exchange resets the counter, so each call judges its own tap, and a double click fails
    // too.
    return std::exchange(clicks, 0) == 1;
  };
  EXPECT_TRUE(takes_click());
  EXPECT_EQ(host.audio().played().size(), 1);

  std::optional<InputLock> lock(std::in_place, *button.Get<Button>());
  const std::string key = screen->AppendGraphicRaycaster();
  screen->DeleteGraphicRaycaster(key);
  // Deleting the same key twice must not use up the hold that belongs to the lock.
  screen->DeleteGraphicRaycaster(key);
  EXPECT_FALSE(takes_click());
  lock.reset();
  EXPECT_TRUE(takes_click());

  HandSystemHelper::Get().AppendBusy("one");
  HandSystemHelper::Get().AppendBusy("two");
  // Busy reasons are kept by name: with "one" removed, "two" still blocks the tap.
  HandSystemHelper::Get().RemoveBusy("one");
  EXPECT_FALSE(takes_click());
  HandSystemHelper::Get().ClearBusy();

  const auto popup = MySceneManager::GetFront().Popup("sample_popup");
  EXPECT_FALSE(takes_click());
  popup->CloseSelf();
  // A closing popup blocks clicks until it is gone.
  EXPECT_FALSE(takes_click());
  RunFor(0.5);
  EXPECT_TRUE(takes_click());
}

TEST_F(SceneManagerTest, TheBackKeyGoesToTheFirstHandlerThatTakesIt) {
  screen->on_esc_click = [this] { heard.push_back("screen"); };
  const auto popup = MySceneManager::GetFront().Popup("sample_popup");
  Button& close = *popup->node().Find<Button>("normal_canvas/bg/close_btn");
  close.node().GetOrAdd<EscapeButtonControler>();
  close.on_click.Add([this] { heard.push_back("popup"); });
  const Object watcher;
  EscapeInputHelper::Get().Append(
      watcher, [] { return true; }, 0);
  // Notes each press and returns false, which passes it on. Were the handler above, which returns
  // true, to come first, neither popup nor screen would hear anything.
  EscapeInputHelper::Get().Append(
      watcher, [this] { return heard.push_back("watcher"), false; }, 1);

  Back();  // still opening
  RunFor(0.5);
  Back();
  close.interactable = false;
  Back();
  popup->CloseSelf();
  RunFor(0.5);
  Back();
  // The first press, during the opening, reaches nobody. The third stops at the disabled close
  // button instead of falling through to the screen, which hears only the fourth.
  EXPECT_THAT(heard, ElementsAre("watcher", "popup", "watcher", "watcher", "screen"));
}

TEST_F(SceneManagerTest, ASceneDestroyedInMidEffectLeavesNothingHeld) {
  // The effect's callback can no longer arrive, so the destruction itself has to release the input
  // and the place on top.
  layer.Popup("sample_popup")->node().Destroy();
  RunFor(1);
  EXPECT_FALSE(EscapeInputHelper::Get().IsBusying());
  EXPECT_EQ(layer.GetTopScene(), screen);
}

TEST_F(SceneManagerTest, ParkedScenesReturn) {
  const auto parked = Replace();
  const auto closed = Replace();
  RunFor(1);
  layer.StayDownScene(closed, Effects::ScaleFadeOutEffect);
  // One call takes both popups off the list, but just the one in between is parked; the closed one
  // does not come back below.
  EXPECT_THAT(layer.GetScenes(), ElementsAre(screen));
  layer.StayNormalScene(Effects::ScaleFadeInEffect);
  RunFor(1);
  EXPECT_THAT(layer.GetScenesInHierarchy(), ElementsAre(screen, parked));
  EXPECT_EQ(AlphaOf(*parked), 1);
}

}  // namespace
}  // namespace Lumbrix
