/*
 * Launches the game under a chosen app version and checks how far the player gets: to the hub, to
 * an update box that can be declined, or only to the store. Start sets the version and the table
 * before it launches, because the launch reads both.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "flow/hub/chapter_scene.h"
#include "flow/launch.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class StartUpTest : public ContentTest {
 protected:
  void Start(const std::string& app_version, const std::string& lowest = "1.2.0") {
    host.mutable_device().app_version = app_version;
    // With the default table 1.3.0 goes straight in, 1.2.5 is offered the update and 1.1.9 is held
    // back.
    UseFiles({{"Vantry-GooglePlay.csv",
               "a,min_version," + lowest +
                   "\nb,current_version,1.3.0\nc,storeUrl,https://shop.test/q"}});
    Launch();
    RunFor(2);
  }

  static Ref<Button> BoxButton(const std::string& name) {
    const auto box = MySceneManager::GetFront().FindScene<MessageBoxScene>();
    return box->node().Find<Button>("normal_canvas/bg/" + name);
  }

  void GoAway(double minutes) {
    host.window().Minimise();
    Step();
    // The clock moves on while the window is minimised, so the whole absence is over by the time
    // it is restored.
    host.clock().Advance(minutes * 60);
    host.window().Restore();
    RunFor(2);
  }
};

TEST_F(StartUpTest, TheCurrentVersionGoesStraightToTheHub) {
  Start("1.3.0");
  EXPECT_TRUE(ChapterScene::Find());
  EXPECT_EQ(MySceneManager::GetFront().SceneCount(), 0);
}

TEST_F(StartUpTest, AnOlderVersionMayDeclineTheUpdate) {
  Start("1.2.5");
  BoxButton("close_btn")->Press();
  RunFor(0.45);
  EXPECT_FALSE(ChapterScene::Find());
  RunFor(0.1);
  // The hub comes between 0.45 and 0.55 seconds after the press, not at once.
  EXPECT_TRUE(ChapterScene::Find());
  EXPECT_EQ(MySceneManager::GetFront().SceneCount(), 0);
}

TEST_F(StartUpTest, AVersionBelowTheLowestOnlyGetsToTheStore) {
  Start("1.1.9");
  const Ref<Button> update = BoxButton("btn_green_long");
  EXPECT_FALSE(BoxButton("close_btn")->node().IsActive());
  update->Press();
  EXPECT_THAT(host.links().opened(), testing::ElementsAre("https://shop.test/q"));

  GoAway(60);
  // The reference holds only while its button exists, so this shows that the same box still stands
  // after an hour away.
  EXPECT_TRUE(update) << "a game that has not started is not reset";
  EXPECT_FALSE(ChapterScene::Find());
}

TEST_F(StartUpTest, AMalformedLowestVersionLocksNobodyOut) {
  Start("1.1.9", "soon");
  // "soon" cannot be read as a version, so 1.1.9 gets the box it may close instead of the locked
  // one above.
  EXPECT_TRUE(BoxButton("close_btn")->node().IsActive());
}

}  // namespace
}  // namespace Quindle
