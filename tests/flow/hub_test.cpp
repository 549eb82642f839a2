#include "engine/core/view.h"
#include "engine/ui/text.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/my_fly_effect_helper.h"
#include "flow/my_stack_helper.h"
#include "framework/input/hand_system_helper.h"
#include "framework/scenes/ui_effect_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class HubTest : public ContentTest {
 protected:
  HubTest() {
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
  EXPECT_GT(play->WorldPosition().x, View::kReferenceSize.x / 2);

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
  RunFor(0.7);
  EXPECT_EQ(UIEffectHelper::Get().node().InChildren<Text>()->GetText(), "x12");
  EXPECT_TRUE(HandSystemHelper::Get().IsBusying());
  RunFor(0.9);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(UIEffectHelper::Get().node().ChildCount(), 0);

  button->SetActive(false);
  EXPECT_FALSE(MyFlyEffectHelper::ShowOnlineEffect(button, "fly_level_slot_ui", 1, nullptr));
  EXPECT_FALSE(HandSystemHelper::Get().IsBusying());
}

}  // namespace
}  // namespace Quindle
