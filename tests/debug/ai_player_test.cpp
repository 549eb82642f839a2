/*
 * Checks the automatic player: which card it picks, how it plays a level to the end, and how a
 * share picks a place in a list of results. Choice asks for a single pick on a dealt board, while
 * Autoplay adds a player component to the scene and runs frames until a result arrives.
 */
#include "debug/players/ai_player.h"

#include "debug/my_emulator_helper.h"
#include "support/board_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

class AIPlayerTest : public BoardTest {
 protected:
  // The index of the card it would play on a five; -1 for none.
  int Choice(std::vector<CardConfig> cards) {
    Deal(std::move(cards), {5});
    const Ref<Poker> best = MyEmulatorHelper::FindBestPoker(
        board->desk_pokers, board->top_desk_pokers, board->right_hand_system->LastPoker());
    return best ? *best->level_index : -1;
  }
  template <class Player>
  SolitaireResult Autoplay(std::vector<CardConfig> cards, const std::vector<int>& hands) {
    // An old result left here would end RunUntil at once and be returned as the new one.
    results.clear();
    BeginDeal(std::move(cards), hands);
    scene->node().Add<Player>();
    RunUntil([&] { return !results.empty(); });
    return results.at(0);
  }
};

TEST_F(AIPlayerTest, ChoosesTheLongestChainAndThenTheCardThatCoversMost) {
  const struct {
    const char* what;
    std::vector<CardConfig> cards;
    int choice;
  } cases[] = {
      {"no match", Row({5, 9}), -1},
      {"a tie", Row({4, 6}), 0},
      {"the longer chain", Row({4, 6, 3, 7, 8}), 1},
      {"a chain of six", Row({4, 6, 3, 7, 8, 9, 10, 11}), 1},
      {"a chain of seven is cut", Row({4, 6, 3, 7, 8, 9, 10, 11, 12}), 0},
      // The six of hearts could go on through the double card to the three, but that is a root too.
      {"an earlier root is out of reach", {Card(4, -4, 1, "double"), Card(19, 0), Card(3, 4)}, 0},
      {"more cards under it", {Card(4, -4), Card(9, 4, 2), Card(6, 4)}, 2},
      {"a step card under it",
       {Card(9, -4, 2), Card(9, -4, 2), Card(4, -4), Card(1, 4, 2, "step"), Card(6, 4)},
       4},
  };
  // In the longer chain the four leads only to the three, but the six leads to seven and eight, so
  // index 1 wins. The six still wins with a chain up to 11; one card more, up to 12, and it loses
  // to the four. In the last case the six over one step card beats the four over two nines.
  for (const auto& [what, cards, choice] : cases) EXPECT_EQ(Choice(cards), choice) << what;
}

TEST_F(AIPlayerTest, WaitsForCardsThatActRatherThanDrawOrGiveUp) {
  const std::vector<CardConfig> levels[] = {
      {Card(0, -4, 1, "key"), Card(0, 4, 1, "lock")},
      {Card(0, -4, 1, "rocket"), Card(2, -4), Card(9, 4)},
      {Card(9, 4), Card(0, -4, 1, kWildCard), Card(2, -4)},
  };
  for (const std::vector<CardConfig>& cards : levels) {
    const SolitaireResult result = Autoplay<AIPlayerRunning>(cards, {1, 20});
    EXPECT_TRUE(result.level_completed) << cards[0].card_type;
    // One of the two hand cards is left, so the player did not draw the 20 while other cards were
    // still acting.
    EXPECT_EQ(result.remain_hand, 1) << cards[0].card_type;
  }
}

TEST_F(AIPlayerTest, DrawsWhenStuckAndGivesUpWithNothingToDraw) {
  EXPECT_FALSE(Autoplay<AIPlayerEditor>(Row({5, 9}), {1, 4, 12}).level_completed);
  // Nothing goes on the 1, so the 4 is drawn and takes the 5. Then the 12 is drawn, and the 9 fits
  // neither.
  EXPECT_THAT(Foundation(), ElementsAre(1, 4, 5, 12));
}

TEST(FindRate, PicksThePlaceAfterThatShare) {
  const std::vector<int> results{10, 11, 12, 13};
  // With four results, 0.3 gives 1.2, which goes up to index 2, and 0.5 gives exactly 2. Rates
  // outside 0 to 1 stop at the ends; 1e30 must be bounded before it becomes an int, which cannot
  // hold it.
  const std::pair<float, int> cases[] = {{-1, 10}, {0, 10}, {0.3f, 12}, {0.5f, 12}, {1e30f, 13}};
  for (const auto& [rate, value] : cases) {
    EXPECT_EQ(MyEmulatorHelper::FindRate(results, rate), value) << rate;
  }
}

}  // namespace
}  // namespace Quindle
