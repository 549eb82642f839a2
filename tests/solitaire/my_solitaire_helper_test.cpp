/*
 * Tests campaign progress: reading the chapter table, choosing the next level, completing chapters
 * with stars and finding a chapter for the hub. The fixture puts a table of three small chapters
 * in place and loads it before each test. Progress is kept behind static functions, so within a
 * test each call builds on the ones before it.
 */
#include "solitaire/my_solitaire_helper.h"

#include "support/content_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using Progress = MySolitaireHelper;

class MySolitaireHelperTest : public ContentTest {
 protected:
  MySolitaireHelperTest() {
    UseFiles({{"assets/builds/configs/play_chapters.xlsx.json", R"([
      {"identifier": "chapter_1", "level_start": 1, "level_end": 2, "star_number": 5,
       "streak_coins": "0.25", "play_coins": " 10#20#40 "},
      {"identifier": "chapter_2", "level_start": 3, "level_end": 4, "star_number": 6},
      {"identifier": "not_shipped", "level_start": 5, "level_end": 6, "star_number": 7}])"}});
    Progress::LoadChapterConfigs();
  }

  static const ChapterConfig& Chapter(int dex) { return Progress::chapter_configs().at(dex); }
};

TEST_F(MySolitaireHelperTest, ReadsTheChapterTable) {
  // The text is split at each # and the blanks around it are dropped.
  EXPECT_THAT(Chapter(0).play_coins, ElementsAre(10, 20, 40));
  EXPECT_EQ(Chapter(0).streak_coins, 0.25f);
  EXPECT_FALSE(Chapter(0).play_bet_available);
  EXPECT_TRUE(Chapter(1).play_bet_available);
  EXPECT_TRUE(Chapter(1).AssetAvailable());
  EXPECT_FALSE(Chapter(2).AssetAvailable());
  EXPECT_EQ(Progress::GetNextChapterConfig(Chapter(0))->identifier, "chapter_2");
  EXPECT_FALSE(Progress::GetNextChapterConfig(Chapter(2)));
}

TEST_F(MySolitaireHelperTest, LevelsComeInOrderAndReplaysPreferThoseWithoutStars) {
  Progress::DebugChapter("chapter_2");
  for (const int level : {3, 4}) {
    const Progress::Choice choice = Progress::RandomChapter(Chapter(1));
    EXPECT_EQ(choice.play_level, level);
    EXPECT_TRUE(choice.tutorial_level);
    // Moves progress on by one level. After levels 3 and 4 the chapter has nothing new left, and
    // the choice turns to replays.
    Progress::PlayChapter(Chapter(1));
  }
  const auto replays = [] {
    std::set<int> levels;
    // Replays are drawn at random. If four levels are equally likely, 60 draws miss a given one
    // about 3 times in 100 million runs.
    for (int i = 0; i < 60; ++i) levels.insert(Progress::RandomChapter(Chapter(1)).play_level);
    return levels;
  };
  EXPECT_FALSE(Progress::RandomChapter(Chapter(1)).tutorial_level);
  for (int level = 1; level <= 4; ++level) Progress::LevelOver(level, 2);
  EXPECT_THAT(replays(), ElementsAre(1, 2, 3, 4));
  // The new result replaces the earlier two stars, so level 2 is the only one without stars and
  // every replay goes there, even when asked for through chapter 2.
  Progress::LevelOver(2, 0);
  EXPECT_THAT(replays(), ElementsAre(2));
}

TEST_F(MySolitaireHelperTest, StarsCompleteChaptersAndSurviveACrash) {
  Progress::UpdateChapterConfig("chapter_1", 4);
  EXPECT_FALSE(Progress::ChapterToOpen(Chapter(0)));
  // Stars add up: 4 + 1 reaches the 5 that chapter_1 needs.
  Progress::UpdateChapterConfig("chapter_1", 1);
  Progress::RewaredChapter(Chapter(0));
  // Nothing is saved by hand before this, so the calls above must have stored the stars and the
  // reward themselves.
  Restart();
  EXPECT_EQ(GameDataHelper::Get().GetValue("play_chapters").Serialize(),
            R"([{"chapter":"chapter_1","play_stars":5,"reward":true,"play_level":0}])");
  EXPECT_EQ(Progress::ChapterToOpen(Chapter(0))->identifier, "chapter_2");

  Progress::UpdateChapterConfig("chapter_2", 6);
  EXPECT_FALSE(Progress::ChapterToOpen(Chapter(1))) << "its scenery is not on the device";
  EXPECT_FALSE(Progress::ComingSoon());
  Progress::UpdateChapterConfig("not_shipped", 7);
  EXPECT_TRUE(Progress::ComingSoon());
  // The sum over all three chapters, 5 + 6 + 7.
  EXPECT_EQ(Progress::UpdateLevelStar().level_star, 18);
}

TEST_F(MySolitaireHelperTest, TheHubFallsBackToAChapterItCanShow) {
  // The first is in the table but lacks its assets, the second is not in the table at all.
  for (const char* stored : {"not_shipped", "unknown"}) {
    GameDataHelper::Get().SetValue("play_chapter", stored);
    EXPECT_EQ(Progress::GetDefaultChapterConfig().identifier, "chapter_1") << stored;
  }
  EXPECT_FALSE(Progress::GetPlayChapterConfig());
  EXPECT_EQ(Progress::RandomPlayLevel().play_level, 1);
}

}  // namespace
}  // namespace Quindle
