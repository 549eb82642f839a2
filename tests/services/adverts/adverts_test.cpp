/*
 * Checks when video adverts and interstitials are on offer and which of them count. Availability
 * comes from the limits in the configuration, the player's category and level, the videos already
 * watched, and whether a video is loaded. Watching one raises the counters and uses up the loaded
 * video, so the tests let time pass before they ask again.
 */
#include "data/my_daily_statistics_helper.h"
#include "data/my_statistics_helper.h"
#include "services/adverts/google_ad_helper.h"
#include "services/adverts/my_category_player_helper.h"
#include "services/adverts/my_video_helper.h"
#include "services/stand_ins/stand_in_adverts.h"
#include "services/stand_ins/system_sheet.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

class AdvertsTest : public SceneTest {
 protected:
  AdvertsTest() {
    // Harvest opens at level 5 and then allows 2, 0 or 1 videos a day, by the player's category.
    // The files have to be in place before the adverts start.
    UseFiles({{"video_limit_config.csv",
               "placement,free,paid,new,level\ntotal,9,9,3,0\nharvest,2,0,1,5\nticket,9,9,9,0\n"
               "game over,9,9,9,0\n"},
              {"category_player.csv", "level,10\ndays,2\n"}});
    GoogleAdHelper::Get().Initialize();
    RunFor(1);
  }

  void Watch(void (*show)(MyVideoHelper::Callback)) {
    PerWorld<StandInAdverts>().viewer = StandInAdverts::Viewer::kWatchesToTheEnd;
    show(nullptr);
    RunFor(1);
  }
  // The value's presence is enough to make a paying player, even with an empty list.
  static void Pay() { GameDataHelper::Get().SetValue("purchasing_stores", JsonValue::Array()); }
};

TEST_F(AdvertsTest, LimitsFollowTheLevelTheCategoryAndTheDay) {
  EXPECT_FALSE(MyVideoHelper::HarvstAvailable());
  EXPECT_FALSE(MyVideoHelper::WheelAvailable());  // it has no row
  MySolitaireHelper::SetPlayLevel(10);
  EXPECT_TRUE(MyVideoHelper::HarvstAvailable());
  Watch(MyVideoHelper::ShowHarvstVideo);
  EXPECT_FALSE(MyVideoHelper::HarvstAvailable());

  Watch(MyVideoHelper::ShowGameOverVideo);
  EXPECT_TRUE(MyVideoHelper::GameOverAvailable());
  // This is the third video of the day, which reaches the total of 3 for new players and closes
  // placements whose own limit is 9.
  Watch(MyVideoHelper::ShowGameOverVideo);
  EXPECT_FALSE(MyVideoHelper::GameOverAvailable() || MyVideoHelper::StoreVideoAvailable());

  // Level 11 is past the 10 in category_player.csv, so the `free` column applies: harvest allows 2
  // there, and one has been watched.
  MySolitaireHelper::SetPlayLevel(11);
  EXPECT_TRUE(MyVideoHelper::HarvstAvailable());
  Pay();
  MyDailyStatisticsHelper::ClearDailyData();
  EXPECT_FALSE(MyVideoHelper::HarvstAvailable());
  EXPECT_EQ(MyStatisticsHelper::GetNumber("watch_video"), 3);
}

TEST_F(AdvertsTest, StoreVideosAreTwentySecondsApart) {
  EXPECT_TRUE(MyVideoHelper::StoreVideoAvailable());
  Watch(MyVideoHelper::ShowStoreVideo);
  // With the second spent in Watch this makes 19 seconds, and two more make 21.
  RunFor(18);
  EXPECT_FALSE(MyVideoHelper::StoreVideoAvailable());
  RunFor(2);
  EXPECT_TRUE(MyVideoHelper::StoreVideoAvailable());
}

TEST_F(AdvertsTest, OnlyAVideoWatchedToItsEndCountsAndASecondShowDoesNotSpoilIt) {
  std::vector<bool> outcomes;
  // Six seconds reach the end of the video and two do not, so the same Back gives true first and
  // false second.
  for (const int seconds : {6, 2}) {
    MyVideoHelper::ShowHarvstVideo([&](bool completed) { outcomes.push_back(completed); });
    MyVideoHelper::ShowWheelVideo([](bool) { ADD_FAILURE(); });
    RunFor(seconds);
    Back();
    RunFor(6);
  }
  EXPECT_EQ(outcomes, (std::vector{true, false}));
  EXPECT_EQ(MyDailyStatisticsHelper::GetNumber("watch_video"), 1);
}

TEST_F(AdvertsTest, AFailedLoadIsTriedAgainAfterAMinute) {
  host.http().SetOffline(true);
  // Uses up the loaded video, and the next load fails. Being online again does not help until the
  // minute is over: 59 seconds have passed at the first check and 62 at the second.
  Watch(MyVideoHelper::ShowStoreVideo);
  host.http().SetOffline(false);
  RunFor(58);
  EXPECT_FALSE(MyVideoHelper::TotalAvailable());
  RunFor(3);
  EXPECT_TRUE(MyVideoHelper::TotalAvailable());
}

TEST_F(AdvertsTest, InterstitialsSparePayingPlayersAndEarlyChapters) {
  const auto shows = [this](bool chapter_has_adverts) {
    ChapterConfig chapter;
    chapter.interstitialAd_available = chapter_has_adverts;
    MyCategoryPlayerHelper::ShowInterstitialAd(chapter);
    const bool shown = !SystemSheet::AllOpen().empty();
    // Lets the advert finish, so that the next call does not find this one still open.
    RunFor(4);
    return shown;
  };
  EXPECT_TRUE(shows(true));
  EXPECT_FALSE(shows(false));
  EXPECT_TRUE(shows(true));
  Pay();
  EXPECT_FALSE(shows(true));
}

}  // namespace
}  // namespace Quindle
