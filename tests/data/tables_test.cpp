/*
 * Checks how content tables become rewards and text: columns of counts, coins scaled by the ticket
 * price, the bonus groups that ship with the game, and the choice of a language.
 */
#include "data/multi_language.h"
#include "data/my_csv_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using ::testing::ElementsAre;
using TablesTest = ContentTest;

TEST_F(TablesTest, RewardColumnsGiveCountsInOrderAndSkipWhatIsEmpty) {
  // Reading starts at column 1, past the x. The 0, the empty column and the last 1.5 give no
  // reward.
  const auto rewards = MyCSVHelper::TicketBoosterConfigs("x,2.7,30,0,,3,1.5", 1);
  // The fraction is still here and is cut to 2 only by the conversion below.
  EXPECT_EQ(rewards.at(0).number, 2.7f);
  EXPECT_THAT(ToDefaultBoosterConfigs(rewards),
              ElementsAre(BoosterConfig("booster_coins", 2), BoosterConfig("booster_free_play", 30),
                          BoosterConfig("booster_more_steps", 3)));
}

TEST_F(TablesTest, CoinsScaleWithTheTicketAndRoundUpInSteps) {
  UseFiles({{"assets/builds/configs/play_chapters.xlsx.json",
             R"([{"identifier": "chapter_1", "level_tickets": 100}])"}});
  const auto amounts = [](const TicketBoosterConfig& config) {
    return std::array{config.ToNormalBoosterConfig().number, config.ToBoosterConfig().number,
                      config.ToDiceBoosterConfig().number, config.ToPurchaseBoosterConfig().number};
  };
  // At 100 coins a ticket, 1.25 tickets are 125 coins. The second figure goes up to the next 500;
  // the third goes up to 150 here but from 1025 to 1100 below, so its steps widen with the amount.
  EXPECT_THAT(amounts({"booster_coins", 1.25f}), ElementsAre(125, 500, 150, 3500));
  EXPECT_THAT(amounts({"booster_coins", 10.25f}), ElementsAre(1025, 1500, 1100, 26'000));
  EXPECT_THAT(amounts({"booster_coins", 17}), ElementsAre(1700, 2000, 1700, 45'000));
  // Only coins scale: 1.5 of another booster is cut to 1 by all four conversions.
  EXPECT_THAT(amounts({"booster_wild", 1.5f}), ElementsAre(1, 1, 1, 1));
}

TEST_F(TablesTest, EveryBonusThatTheGameAsksForIsShipped) {
  for (const char* group : {"return_package", "login_facebook", "rate_game"}) {
    EXPECT_FALSE(MyCSVHelper::BoosterConfigs(group).value().empty()) << group;
  }
  EXPECT_FALSE(MyCSVHelper::BoosterConfigs("group"));  // the header
}

TEST_F(TablesTest, TextIsInThePlayersLanguageThenEnglishThenTheFirst) {
  host.preferences().SetString("Language", "ChineseSimplified");
  const auto text_of = [](OrderedMap<std::string> texts) {
    return MultiLanguage{std::move(texts)}.multi_language();
  };
  EXPECT_EQ(text_of({{"英语", "Barn"}, {"简体中文", "谷仓"}}), "谷仓");
  EXPECT_EQ(text_of({{"法语", "Grange"}, {"英语", "Barn"}}), "Barn");
  // Neither Chinese nor English is present, so the first entry wins, which is why the map has to
  // keep its order.
  EXPECT_EQ(text_of({{"西班牙语", "Granero"}, {"法语", "Grange"}}), "Granero");
  EXPECT_EQ(text_of({}), "");
}

}  // namespace
}  // namespace Quindle
