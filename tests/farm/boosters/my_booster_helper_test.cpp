/*
 * Checks how boosters are counted, spent, given free periods, saved and announced to listeners.
 * The fixture supplies a small config table whose defaults hold until a booster has an entry of
 * its own in the game data. Changes gather in memory and are committed at the end of the frame or
 * by Save, and Restart then shows what survived.
 */
#include "farm/boosters/my_booster_helper.h"

#include "data/game_data_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using Boosters = MyBoosterHelper;
constexpr const char* kCoins = MyConstHelper::kBoosterCoins;
constexpr const char* kFreePlay = MyConstHelper::kBoosterFreePlay;

class BoosterTest : public ContentTest {
 protected:
  BoosterTest() {
    // Coins start at 500 despite the spaces around their name, and the "x" gives free play a count
    // of 0 beside its 30 minutes.
    UseFiles({{"booster_config.csv",
               "\nid,booster,number,minute\n1, booster_coins ,500\n2,booster_free_play,x,30\r\n"}});
  }
};

TEST_F(BoosterTest, SpendsFromTheDefaultAndRefusesWhatIsNotThere) {
  EXPECT_TRUE(Boosters::UseBooster(kCoins, 200));
  EXPECT_FALSE(Boosters::UseBooster(kCoins, 301));
  EXPECT_EQ(GameDataHelper::Get().TOString(), R"({"boosters":{"booster_coins":{"number":300}}})");
  // Free play passes for 99 although its count is 0, because a running free period covers any
  // number.
  EXPECT_TRUE(Boosters::HasBooster({{kCoins, 300}, {kFreePlay, 99}}));
  EXPECT_FALSE(Boosters::HasBooster({{kFreePlay, 1}, {kCoins, 301}}));
  EXPECT_EQ(Boosters::GetBoosterNumber(*GameDataHelper::Get(""), kCoins), 500);
  Boosters::ClearBooster(kCoins);
  EXPECT_EQ(Boosters::GetBoosterNumber(kCoins), 500);
}

TEST_F(BoosterTest, CountsStopAtBothEnds) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // 500 - 501 stops at 0, and adding the largest value to itself stays there instead of
  // overflowing.
  Boosters::RecordBoosters({{kCoins, -501}, {"level_star", kMost}, {"level_star", kMost}}, false);
  EXPECT_EQ(Boosters::GetBoosterNumber(kCoins), 0);
  EXPECT_EQ(Boosters::GetBoosterNumber("level_star"), kMost);
}

TEST_F(BoosterTest, FreePeriodStartsWhenFirstAskedAndGrantsExtendIt) {
  host.clock().SetUtcOffset(TimeSpan::FromHours(8));
  EXPECT_TRUE(Boosters::UseBooster(kFreePlay, 1000));
  GameDataHelper::Get().Save();
  Restart();
  host.clock().Advance(20 * 60);
  Boosters::RecordBooster(kFreePlay, 0, 60, false);
  // The first use starts the 30 default minutes; 20 pass across the restart and 60 are granted, so
  // 30 - 20 + 60 = 70 remain.
  EXPECT_EQ(Boosters::GetBoosterRemainTime(kFreePlay), TimeSpan::FromMinutes(70));

  host.clock().Advance(100 * 60);
  EXPECT_FALSE(Boosters::UseBooster(kFreePlay, 1));
  // The period has lapsed by now, so this grant counts from the present and not from the old end.
  Boosters::RecordBooster(kFreePlay, 0, 60, false);
  EXPECT_EQ(Boosters::GetBoosterRemainTime(kFreePlay), TimeSpan::FromMinutes(60));
  Boosters::ClearBoosters();
  EXPECT_FALSE(Boosters::IsFreeing(kFreePlay));
}

TEST_F(BoosterTest, EachFramesChangesOutlastACrashInOneTransaction) {
  const auto commits = [this] { return host.memory_preferences().CommitCount(); };
  const int before = commits();
  Boosters::RecordBoosters({{kCoins, 7}, {kFreePlay, 2}}, true);
  EXPECT_TRUE(Boosters::UseBooster(kCoins, 3));
  EXPECT_EQ(commits(), before);
  Step();
  EXPECT_EQ(commits(), before + 1);
  Restart();
  // 500 + 7 - 3 = 504: both changes of the frame went into the one commit.
  EXPECT_EQ(Boosters::GetBoosterNumber(kCoins), 504);
  EXPECT_EQ(Boosters::GetBoosterNumber(kFreePlay), 2);

  // The first question starts the free period, and only that is stored.
  EXPECT_TRUE(Boosters::IsFreeing(kFreePlay));
  Step();
  EXPECT_TRUE(Boosters::IsFreeing(kFreePlay));
  Step();
  EXPECT_EQ(commits(), before + 2);
  // A save in the same frame leaves nothing for its end.
  Boosters::RecordBooster(kCoins, 1, 0, false);
  GameDataHelper::Get().Save();
  Step();
  EXPECT_EQ(commits(), before + 3);
}

TEST_F(BoosterTest, ListenersHearTheirBoosterUntilRemovedOrGone) {
  std::string heard;
  const Ref<Node> owner = Node::Create("counter");
  Boosters::AddBoosterListener(kCoins, -1, [&] {
    heard += 'a';
    Boosters::RemoveBoosterListener(-1);
  });
  Boosters::AddBoosterListener(kCoins, -1, [&] { heard += 'b'; });
  Boosters::AddBoosterListener(kFreePlay, -2, [&] { heard += 'x'; });
  Boosters::AddBoosterListener(kCoins, owner.Get(), [&] { heard += 'c'; });

  Boosters::UseBoosterSilence(kCoins, 1);
  Boosters::UseBooster(kCoins, 1);
  Boosters::RecordBooster(kCoins, 0, 0, true);
  owner->Destroy();
  Step();
  Boosters::BoosterInvoke(kCoins);
  // The silent use calls nobody. The next use gives "abc": the first listener removes its id
  // during the call, yet "b", which shares that id, is still called this once. The zero grant then
  // reaches only "c", and after the owner is destroyed nobody is left.
  EXPECT_EQ(heard, "abcc");
}

}  // namespace
}  // namespace Quindle
