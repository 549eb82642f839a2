/*
 * Checks when the hub offers the daily bonus and when it asks for a rating. Each test feeds a row
 * of cases through one helper, and the rating cases build on each other, so their order matters.
 */
#include "data/game_data_helper.h"
#include "liveops/daily_bonus/my_daily_bonus_helper.h"
#include "liveops/rate/my_rate_app_helper.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

using HubOffersTest = SceneTest;

// It is noon on 15 May, in universal time.
TEST_F(HubOffersTest, ADayIsPaidOnceWhateverZoneItWasClaimedIn) {
  // The first claim falls at 15:00 on 14 May in universal time and still uses up the 15th. A claim
  // that is no date blocks nothing.
  MySolitaireHelper::SetPlayLevel(50);
  for (const auto& [claimed, due] : {std::pair{"2024-05-15T00:00:00.0000000+09:00", false},
                                     {"2024-05-15T00:00:00.0000000-08:00", false},
                                     {"2024-05-16T00:00:00.0000000+13:00", false},
                                     {"2024-05-14T00:00:00.0000000-08:00", true},
                                     {"nonsense", true}}) {
    GameDataHelper::Get().SetGroupValue("daily_bonus", "daily", claimed);
    EXPECT_EQ(MyDailyBonusHelper::StartDailyBonus({}), due) << claimed;
  }
}

// The junk and the blank in the list do not hide the 7 behind them. Chapter 5 is listed too, but
// is not asked about once 6 has been played.
TEST_F(HubOffersTest, ARatingIsAskedForOnceInEachListedChapter) {
  UseFiles({{"Vantry-GooglePlay.csv", "what,key,value\n,rate_game_levels,2#oops##5#7\n"}});
  EXPECT_FALSE(MyRateAppHelper::RateRewarding());
  ChapterConfig chapter;
  for (const auto& [dex, asked] :
       {std::pair{1, false}, {2, true}, {2, false}, {6, false}, {5, false}, {7, true}}) {
    chapter.chapter_dex = dex;
    EXPECT_EQ(MyRateAppHelper::StartRateApp(chapter), asked) << dex;
  }
}

}  // namespace
}  // namespace Quindle
