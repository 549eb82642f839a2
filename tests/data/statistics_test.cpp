/*
 * Checks the figures kept about a player over time: days played, daily counters, level minutes,
 * the package due after a long absence and the versions played. Most loops here are sequences in
 * which a step meets the state left by the one before, so the order of their rows matters.
 */
#include "data/game_data_helper.h"
#include "data/my_daily_statistics_helper.h"
#include "data/my_statistics_helper.h"
#include "data/played_version_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using Statistics = MyStatisticsHelper;
using StatisticsTest = EngineTest;

// Moves the server time and not the host's clock. The hours add up from call to call, and a
// negative number goes back.
void PassHours(double hours) { MySystemHelper::AdjustServerTime(TimeSpan::FromHours(hours)); }

TEST_F(StatisticsTest, AnotherLocalDateCountsADayAndDropsTheDailyCounters) {
  host.clock().SetUtcOffset(TimeSpan::FromHours(10));  // it is 22:00 there
  struct Visit {
    double hours_later;
    int days;
    int videos_today;
  };
  // The local times are 22:00, 23:30, 00:30 on the next day and 00:30 on the first day again.
  // Going back counts as a day too, since a different date is enough.
  for (const Visit& visit : {Visit{0, 1, 0}, Visit{1.5, 1, 1}, Visit{1, 2, 0}, Visit{-24, 3, 0}}) {
    PassHours(visit.hours_later);
    Statistics::StartStatistics();
    EXPECT_EQ(Statistics::PlayDailyNumber(), visit.days);
    EXPECT_EQ(MyDailyStatisticsHelper::GetNumber("watch_video"), visit.videos_today);
    MyDailyStatisticsHelper::AppendNumber("watch_video");
  }
}

TEST_F(StatisticsTest, PlayTimeRecoversFromABadValueAndRoundsHalvesToEven) {
  // In minutes these are just under 1.5, 1.5, 2.5 and just over 2.5, so both halves go to 2.
  for (const auto& [seconds, minutes] : {std::pair{89.9f, 1}, {90, 2}, {150, 2}, {151, 3}}) {
    GameDataHelper::Get().SetGroupValue("statistics", "play_level_second", "broken");
    Statistics::AppendPlayLevelTime(seconds);
    EXPECT_EQ(Statistics::GetPlayLevelTime(), minutes) << seconds;
  }
}

TEST_F(StatisticsTest, ReturnPackageIsDueOnceAfterMoreThanTenDaysAway) {
  // 240 hours are exactly ten days, which is not yet more than ten.
  for (const auto& [hours, due] :
       {std::pair{0, false}, {240, false}, {241, true}, {0, false}, {-500, false}}) {
    PassHours(hours);
    EXPECT_EQ(Statistics::TakeReturnPackageDue(), due) << hours;
  }
}

TEST_F(StatisticsTest, VersionsAreRecordedOnceAndComparedByNumber) {
  for (const auto& [version, is_new] :
       {std::pair{"1.10", true}, {"1.2.0", true}, {"1.10", false}}) {
    host.mutable_device().app_version = version;
    PlayedVersionHelper::RevicePlayPlatform();
    EXPECT_EQ(PlayedVersionHelper::RevicePlayVersion(), is_new);
  }
  EXPECT_EQ(GameDataHelper::Get().TOString(),
            R"({"play_platforms":["Linux"],"play_versions":["1.10","1.2.0"]})");
  // True needs a played version equal to or below the one asked for. For 1.2 there is none: 1.10
  // is higher by number, though not as text, and 1.2.0 ranks above 1.2.
  for (const auto& [asked, played] :
       {std::pair{"1.2", false}, {"1.2.0", true}, {"1.3", true}, {"9", false}, {"9.x", false}}) {
    EXPECT_EQ(PlayedVersionHelper::IsPlayedLowVersion(asked), played) << asked;
  }
}

}  // namespace
}  // namespace Quindle
