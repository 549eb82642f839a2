/*
 * Checks when the dice event can start, which levels it deals out and how its reward table is
 * read. StartTutorial tries to open the event and stores its state in a game data group, which
 * outlasts a restart and blocks a second start. Tests therefore set the clock or the table first,
 * and clear that group when they need another start.
 */
#include "farm/dice/dice_helper.h"

#include "data/game_data_helper.h"
#include "farm/dice/dice_config.h"
#include "framework/extensions/string_extension.h"
#include "solitaire/configs/chapter_config.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class DiceTest : public ContentTest {
 protected:
  static bool StartIn(int chapter_dex) {
    ChapterConfig chapter;
    chapter.chapter_dex = chapter_dex;
    return DiceHelper::StartTutorial(chapter);
  }
};

// 13 May 2024 is a Monday.
TEST_F(DiceTest, TheWindowOpensAtUniversalMidnightOfTheLocalWeek) {
  // The window runs from Monday to Friday, 00:00 UTC. In zone 8 that is 08:00 local time. In zone
  // -5, Sunday 20:00 is already Monday in UTC but still belongs to the previous local week, so it
  // stays closed.
  const struct {
    int zone;
    DateTime local_time;
    bool opens;
  } cases[] = {{8, {2024, 5, 13, 7, 59}, false},  {8, {2024, 5, 13, 8, 1}, true},
               {8, {2024, 5, 17, 7, 59}, true},   {8, {2024, 5, 17, 8, 1}, false},
               {-5, {2024, 5, 12, 20, 0}, false}, {-5, {2024, 5, 13, 0, 1}, true},
               {-5, {2024, 5, 16, 19, 1}, false}};
  for (const auto& [zone, local_time, opens] : cases) {
    SCOPED_TRACE(local_time.ToRoundTrip(host.clock().zone()));
    host.clock().SetUtcOffset(TimeSpan::FromHours(zone));
    host.clock().SetNow(local_time);
    Restart();
    GameDataHelper::Get().ClearValue("_______dice_group");
    EXPECT_EQ(StartIn(7), opens);
    EXPECT_EQ(DiceHelper::Availability(), opens);
  }
}

TEST_F(DiceTest, StartsOnceFromItsChapterOnWithALevelFromEachNodesOwnFive) {
  const int first_chapter = DiceConfig::Get().chapter_dex - 1;
  EXPECT_FALSE(StartIn(first_chapter - 1));
  EXPECT_TRUE(StartIn(first_chapter));
  Restart();
  EXPECT_FALSE(StartIn(first_chapter));

  const auto ids = StringExtension::Split(
      GameDataHelper::Get().GetGroupValue("_______dice_group", "play_levels").AsText().value(),
      ',');
  ASSERT_EQ(ids.size(), 20);
  // Each node owns five ids in a row: node 0 has 1 to 5, node 19 has 96 to 100.
  for (int node = 0; node < 20; ++node) EXPECT_EQ((std::stoi(ids[node]) - 1) / 5, node);
}

TEST_F(DiceTest, ChestsAreReadUpToTheFirstEmptyLine) {
  UseFiles({{"dice_config.csv",
             "a,1\r\nb,2\r\nc,48\r\nheader\r\n5,100.9,0,2\r\nx,1\r\n0,1\r\n9,7\r\n\r\n20,1\r\n"}});
  // The rows for "x" and 0 yield no level, and 20 lies behind the empty line. In the row for 5,
  // 100.9 is cut to 100 and the zero amount is left out.
  EXPECT_EQ(DiceHelper::RewardLevels(), (std::vector{5, 9}));
  EXPECT_EQ(DiceHelper::GetRewards(5),
            (std::vector<BoosterConfig>{{"booster_coins", 100}, {"booster_wild", 2}}));
  EXPECT_TRUE(StartIn(0));
  EXPECT_EQ(DiceHelper::Remain(), DateTime(2024, 5, 16));
  DiceHelper::SetPlayLevel(9);
  EXPECT_FALSE(DiceHelper::Availability());
}

}  // namespace
}  // namespace Quindle
