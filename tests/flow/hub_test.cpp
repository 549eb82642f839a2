/*
 * Follows what moves on the hub: buttons that slide away, badges and stars that fly, and a toast
 * that crosses the screen. A test lets an animation run to a chosen moment and then measures
 * positions, bounds or text. The effects block the input while they run, and a show also holds the
 * popup queue, so the tests check that these are given back even when the hub is destroyed midway.
 */
#include "engine/core/view.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangles.h"
#include "engine/ui/text.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/my_fly_effect_helper.h"
#include "flow/my_stack_helper.h"
#include "framework/input/hand_system_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/scenes/ui_canvas.h"
#include "framework/scenes/ui_effect_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class HubTest : public ContentTest {
 protected:
  HubTest() {
    // The steps go before the hub opens, so that no popup gets in the way of what is measured.
    MyStackHelper::StackMethods().clear();
    hub = ChapterScene::Open();
    RunFor(1);
  }

  Ref<ChapterScene> hub;
};

TEST_F(HubTest, TheButtonsLeaveTheScreenAndComeBackEvenWhenInterrupted) {
  const Ref<Node> play = hub->node().Find(HubPaths::kPlayButton);
  const Vec3 place = play->WorldPosition();
  hub->UpdateChapterUI(false);
  RunFor(0.6);
  // The origin is the centre of the screen, so half the reference width is its right edge.
  EXPECT_GT(play->WorldPosition().x, View::kReferenceSize.x / 2);

  // Each change comes after 0.1 seconds, while the move before it is still under way. The last one
  // brings the buttons back, and they must end exactly where they began: a move that took its
  // present place for the resting place would drift.
  for (const bool visable : {true, false, true}) {
    hub->UpdateChapterUI(visable);
    RunFor(0.1);
  }
  RunFor(0.5);
  EXPECT_EQ(play->WorldPosition(), place);
  EXPECT_EQ(hub->node().Find(HubPaths::kCoins)->LocalScale(), Vec3(1));
}

TEST_F(HubTest, ABadgeLandsOnAButtonInSightAndGivesTheInputBack) {
  const Ref<Node> button = hub->node().Find(HubPaths::kPlayButton);
  int landed = 0;
  ASSERT_TRUE(
      MyFlyEffectHelper::ShowOnlineEffect(button, "fly_level_slot_ui", 12, [&] { ++landed; }));
  // The badge is still flying here, with its count on it and the input blocked. By 1.6 seconds it
  // has landed once and left the effect layer empty.
  RunFor(0.7);
  EXPECT_EQ(UIEffectHelper::Get().node().InChildren<Text>()->GetText(), "x12");
  EXPECT_TRUE(HandSystemHelper::Get().IsBusying());
  RunFor(0.9);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(UIEffectHelper::Get().node().ChildCount(), 0);

  // A hidden button cannot be landed on. The effect has to refuse without blocking the input, as
  // no landing would come to free it.
  button->SetActive(false);
  EXPECT_FALSE(MyFlyEffectHelper::ShowOnlineEffect(button, "fly_level_slot_ui", 1, nullptr));
  EXPECT_FALSE(HandSystemHelper::Get().IsBusying());
}

TEST_F(HubTest, AShowCutShortByTheHubsGoingGivesTheQueueAndTheInputBack) {
  MyFlyEffectHelper::SetLevelStar(2);
  ASSERT_TRUE(MyFlyEffectHelper::ShowLevelStarEffect(ChapterConfig()));
  RunFor(0.7);
  ASSERT_TRUE(HandSystemHelper::Get().IsBusying());
  // The show is cut off in the middle, so the block and its hold on the queue have to be released
  // by its destruction.
  MySceneManager::GetDefault().Clear();
  hub = ChapterScene::Open();
  RunFor(1);

  int asked = 0;
  // The step answers true, as if it had opened a popup, and is asked once if the queue is free to
  // run.
  MyStackHelper::StackMethods().push_back({1, [&](const ChapterConfig&) {
                                             ++asked;
                                             return true;
                                           }});
  MyStackHelper::UpdateStack(ChapterConfig());
  RunFor(0.1);
  EXPECT_EQ(asked, 1) << "the queue waits for a show that is gone";
  EXPECT_FALSE(HandSystemHelper::Get().IsBusying());
}

TEST_F(HubTest, TheBetToastCrossesTheWholeScreenAtEveryShapeWithItsTextOnIt) {
  // The shapes are 4:3, 16:9, 21:9 and 32:9.
  for (const Vec2 screen :
       {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2520, 1080), Vec2(3840, 1080)}) {
    SCOPED_TRACE(screen.x);
    PerWorld<View>().SetScreenSize(screen);
    RunFor(0.1);
    hub->InstantiateToastMessage("x3");
    Node& canvas = hub->GetUICanvas()->node();
    const Ref<Node> toast = canvas.Find("toast_message_play_bet_ui");
    Node& band = toast->InChildren<Image>()->node();
    Node& label = toast->InChildren<Text>()->node();
    const Rect view = canvas.LocalRect();
    // The band starts wholly to the left of the view.
    EXPECT_LE(BoundsIn(band, canvas).max.x, view.min.x + 1);
    for (int frame = 0; frame < 36; ++frame) {
      Step();
      const Rect under = BoundsIn(band, canvas);
      const Rect text = BoundsIn(label, canvas);
      // The text matters only from the frame in which its right edge enters the view. From then on
      // the band has to lie under all of it.
      if (text.max.x > view.min.x)
        EXPECT_TRUE(under.Contains(text.min) && under.Contains(text.max));
    }
    const Rect shown = BoundsIn(band, canvas);
    // At the end of its way in, the band reaches from one side of the view to the other.
    EXPECT_NEAR(shown.min.x, view.min.x, 1);
    EXPECT_NEAR(shown.max.x, view.max.x, 1);
    // Gives the toast time to go, so that the next round does not find it under the same name.
    RunFor(1);
  }
}

}  // namespace
}  // namespace Quindle
