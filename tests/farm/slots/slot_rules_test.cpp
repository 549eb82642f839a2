/*
 * Checks the slot rules without a screen: the deck built for a pay table, the weighted draw, the
 * reward for a rank and the bet a player can afford. Tests put in small CSV tables or set token
 * counts first, and judge random results over many draws.
 */
#include <set>

#include "data/game_data_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/slots/reels/be_choice.h"
#include "farm/slots/slot_bet.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using SlotRulesTest = ContentTest;

TEST_F(SlotRulesTest, TheMiddleRowShowsThePayCells) {
  struct Case {
    std::array<int, 3> cells;
    std::size_t kinds;
    std::size_t first_symbols;  // how often symbol 1 shows, unless that is left to chance
  };
  constexpr std::size_t kAny = 9;
  for (const Case& c : {Case{{1, 1, 1}, 1, 3}, Case{{-1, -1, -1}, 1, kAny}, Case{{1, 0, 0}, 3, 1},
                        Case{{-1, -1, 0}, 2, kAny}, Case{{0, 0, 0}, 3, kAny}}) {
    for (int spin = 0; spin < 50; ++spin) {
      const std::vector<int> deck = SlotsConfig{.pay_tables = c.cells}.RandomConfig();
      ASSERT_EQ(deck.size(), 9);
      for (const int symbol : deck) ASSERT_TRUE(symbol >= 0 && symbol < 6);
      // The deck lists the reels one after another, three symbols each, so the middle row sits at
      // 1, 4 and 7.
      const std::multiset middle{deck[1], deck[4], deck[7]};
      EXPECT_EQ(std::set(middle.begin(), middle.end()).size(), c.kinds);
      // Pay cells count symbols from 1 and the deck from 0, so cell 1 appears as symbol 0 here.
      if (c.first_symbols != kAny) EXPECT_EQ(middle.count(0), c.first_symbols);
    }
  }
}

TEST_F(SlotRulesTest, TheDrawFollowsTheWeights) {
  UseFiles({{"slots_config.csv", "header\n0,0,0,5,0\n\n0,0,0,0,1\n0,0,0,5,2\n"}});
  std::array<int, 3> drawn{};
  for (int i = 0; i < 2000; ++i) ++drawn.at(MySlotsHelper::RandomSlotsConfig()->play_score);
  // The weights 5, 0 and 5 span ten numbers, of which the first row takes six: 2000 * 0.6 = 1200.
  // The tolerance of 80 is more than three standard deviations.
  EXPECT_NEAR(drawn[0], 1200, 80) << "the first row has one chance more than its weight";
  EXPECT_EQ(drawn[1], 0);
}

TEST_F(SlotRulesTest, ARewardDependsOnRankAndRoomSize) {
  UseFiles({{"slots_config_reward.csv", "header\n10,50,1,3,700\n10,50,3,5,200\n"}});
  // Rank 3 fits both rows, and the earlier one wins. Both ends of the room and rank ranges count
  // as inside.
  EXPECT_EQ(MySlotsHelper::FindReward(3, 50)->boosters.at(0).number, 700);
  EXPECT_EQ(MySlotsHelper::FindReward(5, 10)->boosters.at(0).number, 200);
  EXPECT_FALSE(MySlotsHelper::FindReward(2, 9));
  EXPECT_FALSE(MySlotsHelper::FindReward(6, 30));
}

TEST_F(SlotRulesTest, TheStoredBetIsLoweredToWhatThePlayerCanPay) {
  // The stored number is not the bet itself: 7 means a bet of 10 when tokens suffice. Each unit of
  // bet needs ten tokens, so 35 allow 3, and 1 is the floor even with 5.
  for (const auto& [stored, tokens, bet] :
       {std::array{7, 500, 10}, {7, 35, 3}, {2, 5, 1}, {-4, 500, 1}}) {
    GameDataHelper::Get().SetValue(SlotBet::kSlotBetString, stored);
    MyBoosterHelper::SetBooser("booster_slots", tokens);
    EXPECT_EQ(SlotBet::Stored().Bet(), bet);
    EXPECT_EQ(GameDataHelper::Get().GetValue(SlotBet::kSlotBetString).AsInt(), stored);
  }
}

TEST_F(SlotRulesTest, ABetTooHighWarnsOnceAndThenFallsBack) {
  MyBoosterHelper::SetBooser("booster_slots", 35);
  SlotBet bet = SlotBet::Stored();
  for (const auto& [changed, now] : {std::pair{true, 2}, {true, 3}, {false, 3}, {true, 1}}) {
    EXPECT_EQ(bet.Next(), changed);
    EXPECT_EQ(bet.Bet(), now);
  }
  MyBoosterHelper::SetBooser("booster_slots", 10);
  EXPECT_FALSE(bet.Next());
  EXPECT_FALSE(bet.Next()) << "there is nothing to fall back to";
}

TEST(BEChoiceTest, EachIdOwnsItsShareOfTheNumbers) {
  Tumbrelle::BEChoice choice;
  choice.Add(0, 2);
  choice.Add(1, 0);
  choice.Add(2, 3);
  int r = -1;
  // Weights 2, 0 and 3 give 0 and 1 to id 0, nothing to id 1, and 2 to 4 to id 2; the numbers on
  // either side, -1 and 5, yield -1.
  for (const int id : {-1, 0, 0, 2, 2, 2, -1}) EXPECT_EQ(choice.Choice(r++), id);
}

}  // namespace
}  // namespace Quindle
