/*
 * Checks the debug panel's access code, its log list, the merging of captured messages and the
 * moving average. The panel tests run in a scene, where frames must pass after a tap or a scroll
 * before the list is looked at; the other two use their objects alone.
 */
#include "debug/overlays/moving_average.h"
#include "debug/panel/captured_log.h"
#include "debug/panel/debug_helper.h"
#include "engine/ui/scroll_rect.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

using DebugPanelTest = SceneTest;

TEST_F(DebugPanelTest, WithoutAPatternNothingOpensIt) {
  for (const char* text : {"", "515", "{0}{1}"}) EXPECT_FALSE(DebugHelper::IsAccessCode(text));
}

TEST_F(DebugPanelTest, ALongLogNeedsOnlyTheRowsInSight) {
  DebugHelper& panel = DebugHelper::Get();
  panel.Initialized();
  for (int line = 0; line < 1000; ++line) LogWarning("line " + std::to_string(line));
  Tap(*panel.node().Find("LogButton"));
  RunFor(0.1);
  ScrollRect& list = *panel.node().Find<ScrollRect>("LogView");
  EXPECT_THAT(TextOf(list.Content()), testing::HasSubstr(">line 0<"));

  list.SetNormalizedPosition(kVertical, 0);
  RunFor(0.1);
  EXPECT_LT(list.Content()->ChildCount(), 20);
  EXPECT_THAT(list.Content()->AllInChildren<Text>().back()->GetText(),
              testing::HasSubstr(">line 999<"));
}

TEST(CapturedLogTest, OnlyMessagesOfOneGroupAreMerged) {
  CapturedLog log;
  // The second hens message takes the place of the first, so "2" comes out on top without its tag.
  // Equal plain messages stay apart, and a tag that never closes is ordinary text.
  for (const char* message : {"<group=hens>1", "plain", "plain", "<group=open", "<group=hens>2"}) {
    log.Capture({LogLevel::kInfo, message}, {});
  }
  std::vector<std::string> texts;
  for (const DebugInfo& info : log.Select(LogLevel::kInfo, "")) texts.push_back(info.condition);
  EXPECT_THAT(texts, testing::ElementsAre("2", "plain", "plain", "<group=open"));
  EXPECT_TRUE(log.Select(LogLevel::kWarning, "").empty());
  // The search minds upper and lower case.
  EXPECT_TRUE(log.Select(LogLevel::kInfo, "Plain").empty());
}

TEST(MovingAverageTest, FillsItsWindowAndThenFollowsTheLatestValues) {
  MovingAverage average;
  EXPECT_EQ(average.GetAverage(1, 2), MovingAverage::kNotYet);
  // Two values are in by now, yet an average comes only with the third call: (3 + 5) / 2 = 4. A
  // window of 0 gives the latest value itself.
  EXPECT_EQ(average.GetAverage(3, 2), MovingAverage::kNotYet);
  EXPECT_EQ(average.GetAverage(5, 2), 4);
  EXPECT_EQ(average.GetAverage(8, 0), 8);
}

}  // namespace
}  // namespace Quindle
