/*
 * Goes from the hub's play button into a level and back, and checks what is paid, counted, saved
 * and reported on the way. The fixture sets up two chapters and 1000 coins. A test supplies a
 * level file, presses play and ends the level by invoking its result event, so no card is played.
 * Progress and coins are read back afterwards, in one case after a restart.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/my_quindle_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/ui_effect_helper.h"
#include "solitaire/my_solitaire_helper.h"
#include "solitaire/solitaire_board.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

// The first chapter begins at level 900, the one that UseLevel writes, and each start costs 100
// coins. The second chapter follows it directly.
constexpr const char* kChapters = R"([
    {"identifier": "chapter_1", "level_start": 900, "level_end": 905, "star_number": 9, "level_tickets": 100},
    {"identifier": "far_away", "level_start": 906, "level_end": 910, "star_number": 9}])";
constexpr const char* kLevel = "assets/builds/levels/900.json";

class LevelFlowTest : public ContentTest {
 protected:
  LevelFlowTest() {
    UseFiles({{"assets/builds/configs/play_chapters.xlsx.json", kChapters}});
    MyBoosterHelper::SetBooser(MyConstHelper::kBoosterCoins, 1000);
  }

  // The card type is pasted into the JSON as it is, so it may not hold a quote or a backslash.
  void UseLevel(const std::string& card_type, const std::string& switches = "{}") {
    UseFiles({{kLevel, R"({"cards": [{"card_type": ")" + card_type + R"("}]})"},
              {"assets/builds/levels/900_config.json", switches}});
  }

  // Opens the hub anew each time, so a test can call it from the hub or from a level. The wait is
  // long enough for a toast or the level to appear.
  void PressPlay() {
    ChapterScene::Open()->node().Find<Button>(HubPaths::kPlayButton)->Press();
    RunFor(1.1);
  }

  // Needs a level that has started, since the result goes to the board of the latest one.
  void EndLevel(const SolitaireResult& result) {
    PerWorld<LatestLevel>().board->solitaire_result_event.Invoke(result);
  }

  // Reads the first text on the effect layer. An older toast has to be gone before the next one is
  // checked, which is why the tests wait three seconds in between.
  static std::string Toast() { return UIEffectHelper::Get().node().InChildren<Text>()->GetText(); }
  static std::int64_t Coins() {
    return MyBoosterHelper::GetBoosterNumber(MyConstHelper::kBoosterCoins);
  }
  static ChapterData Progress() {
    return MySolitaireHelper::GetChapterData(MySolitaireHelper::GetDefaultChapterConfig());
  }
};

TEST_F(LevelFlowTest, ALevelThatCannotBePlayedCostsNothing) {
  // No level file has been written yet, so the level is missing. The second press finds one with a
  // card type the game does not know. Neither may take the ticket or move the progress.
  PressPlay();
  EXPECT_EQ(Toast(), Localize("message_out_of_level"));
  RunFor(3);
  UseLevel("from_the_future");
  PressPlay();
  EXPECT_EQ(Toast(), Localize("message_low_version"));
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Progress().play_level, 0);
}

TEST_F(LevelFlowTest, PlayOnAFinishedChapterSaysWhyItCannotGoOn) {
  // All 9 stars of the chapter are reached, so play would have to go on to the next one. After the
  // first chapter that is far_away, whose content has yet to be downloaded; after far_away there
  // is none.
  MySolitaireHelper::UpdateChapterConfig("chapter_1", 9);
  PressPlay();
  EXPECT_EQ(Toast(), Localize("message_downloading"));
  RunFor(3);
  MySolitaireHelper::UpdateChapterConfig("far_away", 9);
  PressPlay();
  EXPECT_EQ(Toast(), Localize("message_comingsoon"));
}

TEST_F(LevelFlowTest, AForcedTutorialCountsOnlyWhenWonAndAWinIsSavedAtOnce) {
  UseLevel("normal", R"({"forcibly_tutorial_level": true})");
  PressPlay();
  // The result leaves level_completed unset, so the tutorial counts as lost and the level stays at
  // 0.
  EndLevel({.booster_coins = 20});
  RunFor(5);
  ASSERT_TRUE(ChapterScene::Find());
  EXPECT_EQ(Progress().play_level, 0);

  PressPlay();
  EndLevel({.level_completed = true, .level_star = 3, .booster_coins = 350, .booster_slot = 2});
  // No time runs between the result and the restart, so a win saved only later would be lost here.
  Restart();
  EXPECT_EQ(Progress().play_level, 1);
  EXPECT_EQ(Progress().play_stars, 3);
  // Two starts cost a ticket each, and both results pay their coins, the lost one too: 1170 in
  // all.
  EXPECT_EQ(Coins(), 1000 - 100 + 20 - 100 + 350);
}

TEST_F(LevelFlowTest, TheReportRowCountsBoostersAndHasNoMinuteInItsKey) {
  // Shifts the server time to 09:05:07, with a different hour, minute and second, so that the row
  // key shows which of them it uses.
  MySystemHelper::AdjustServerTime(DateTime(2026, 3, 7, 9, 5, 7) - MySystemHelper::UtcNow());
  GameDataHelper::Get().UpdatePlayerId("me");
  const JsonValue row =
      MyQuindleHelper::PlayLevelResultRow({.play_level = 15, .play_level_start = Time::Now() - 2.5},
                                          {.play_boosters = {"b", "a", "b"}});
  EXPECT_EQ(row["PartitionKey"].AsText(), "2026-03-07_15");
  EXPECT_EQ(row["RowKey"].AsText(), "09_07_me");
  // The counts keep the order of first use, b before a. The 2.5 seconds of play are cut to 2.
  EXPECT_EQ(row["boosters"].AsText(), R"({"b":2,"a":1})");
  EXPECT_EQ(row["play_level_time"].AsInt(), 2);
  // Without boosters the field is empty text and not an empty JSON object.
  EXPECT_EQ(MyQuindleHelper::PlayLevelResultRow({}, {})["boosters"].AsText(), "");
}

}  // namespace
}  // namespace Quindle
