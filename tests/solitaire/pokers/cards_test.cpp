/*
 * Tests normal, double, suit and wild cards and the extras they carry: which cards match, which
 * pictures they show, and how wild cards, counters and coins behave through play, draw and undo.
 * The matching and picture tests create single cards beside a dealt board, while the others deal
 * small layouts in which a later card lies over an earlier one. A wild card has the number 0 and
 * appears as 0 in the piles compared here.
 */
#include "engine/draw/sprite_renderer.h"
#include "solitaire/deck/my_poker_helper.h"
#include "support/board_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

class CardsTest : public BoardTest {
 protected:
  static CardConfig Wild(float x, float y) { return Card(0, x, y, kWildCard); }
  static CardConfig Carrying(CardConfig card, std::string type, int number = 0) {
    card.extras.push_back({.type = std::move(type), .number = number});
    return card;
  }
  // Needs a board to create the card on, so a test has to call Deal first, even if it never plays.
  Ref<Poker> Create(const char* kind, int number) {
    return MyPokerHelper::CreatePoker(*board, Card(number, 0, 0, kind));
  }
};

TEST_F(CardsTest, MatchingHoldsBothWaysRound) {
  Deal(Row({1}), {1});
  // Neighbouring ranks match in any suit, and king meets ace, as 13 and 14 do. A double card
  // stands for its rank and the next: 13 is king and ace, so it takes 12, 26 and 2 but not 3. The
  // number of a suit card is its suit, so 2 takes 20, which lies between 14 and 26.
  const struct {
    const char* kind_a;
    int a;
    const char* kind_b;
    int b;
    bool match;
  } cases[] = {
      {"normal", 5, "normal", 19, true},  {"normal", 13, "normal", 14, true},
      {"normal", 2, "normal", 13, false}, {"normal", 5, "normal", 18, false},
      {"double", 13, "normal", 12, true}, {"double", 13, "normal", 26, true},
      {"double", 13, "normal", 2, true},  {"double", 13, "normal", 3, false},
      {"double", 1, "double", 3, true},   {"double", 1, "double", 4, false},
      {"suit", 2, "normal", 20, true},    {"suit", 2, "normal", 3, false},
      {"suit", 2, "double", 14, true},    {"suit", 2, "suit", 2, true},
      {"suit", 2, "suit", 4, false},      {"wild", 0, "suit", 1, true},
      {"wild", 0, "double", 9, true},     {"wild", 0, "wild", 0, true},
  };
  for (const auto& [kind_a, a, kind_b, b, match] : cases) {
    SCOPED_TRACE(fmt::format("{} {} and {} {}", kind_a, a, kind_b, b));
    EXPECT_EQ(MyPokerHelper::EatingPoker(*Create(kind_a, a), *Create(kind_b, b)), match);
    EXPECT_EQ(MyPokerHelper::EatingPoker(*Create(kind_b, b), *Create(kind_a, a)), match);
  }
  EXPECT_THAT(Create("suit", 2)->PokerColor(), ElementsAre(1));
  EXPECT_THAT(Create("normal", 14)->PokerColor(), ElementsAre(2));
}

TEST_F(CardsTest, EveryNumberHasItsPictures) {
  Deal(Row({1}), {1});
  const auto shows = [](const Ref<Poker>& poker, const char* part, const char* picture) {
    return poker->front->Find<SpriteRenderer>(part)->sprite ==
           PerWorld<Assets>().Get<Sprite>(picture);
  };
  for (int number = 1; number <= 52; ++number) {
    // True for 6, 19, 32 and 45, the four cards of rank 6.
    EXPECT_EQ(Create("normal", number)->front->Find("under_line")->IsActive(), number % 13 == 6);
  }
  // 45 is the 6 of the fourth suit and uses picture 19, which is 6 + 13. Further down, 26 is a
  // king whose second half wraps round to the ace, hence picture 14, which is 1 + 13.
  EXPECT_TRUE(shows(Create("normal", 45), "number", "poker/19.png"));
  EXPECT_TRUE(shows(Create("normal", 45), "under_line", "under_line_red.png"));
  EXPECT_TRUE(shows(Create("normal", 32), "suit", "poker/suit_3.png"));
  EXPECT_TRUE(shows(Create("double", 26), "number_2", "poker/14.png"));
  EXPECT_THAT(Missing(), testing::IsEmpty());
}

TEST_F(CardsTest, AnUncoveredWildCardPlaysItselfAndMustBePlayedOn) {
  Deal({Wild(0, 2), Card(6, 0), Card(11, 4), Card(11, 6)}, {5, 9});
  Play(1);
  EXPECT_THAT(Foundation(), ElementsAre(5, 6, 0));
  // Refused, because an 11 on the desk can go on the wild card. The 9 therefore stays in the pile.
  Draw();
  EXPECT_THAT(DrawPile(), ElementsAre(9));
  // Once the cards have come to rest.
  RunUntil([&] { return !!scene->node().TryFind("tutorial_canvas"); });
}

TEST_F(CardsTest, AWildCardThatNoCardCanBePlayedOnLetsThePlayerDraw) {
  // The only card left in sight is a lock, over its own key.
  Deal({Wild(0, 2), Card(6, 0), Card(0, 4, 2, "key"), Card(0, 4, 0, "lock")}, {5, 9});
  Play(1);
  ASSERT_THAT(Foundation(), ElementsAre(5, 6, 0));
  Draw();
  EXPECT_THAT(DrawPile(), testing::IsEmpty());
  EXPECT_THAT(Foundation(), ElementsAre(5, 6, 0, 9));
}

TEST_F(CardsTest, ASecondWildCardHidesInTheDrawPileAndShowsItsFaceWhenDrawn) {
  Deal({Wild(-0.8f, 2), Wild(0.8f, 2), Card(6, 0), Card(11, 4), Card(11, 6)}, {5, 9});
  Play(2);
  RunFor(1);
  // One play uncovers both wild cards. The first goes onto the foundation, the second face down to
  // the front of the pile.
  EXPECT_THAT(DrawPile(), ElementsAre(0, 9));
  EXPECT_FALSE(ShowsFace(pokers[1]));
  // Without this play the draw would be refused, as the first wild card has to be played on.
  Play(3);
  Draw();
  RunFor(1);
  EXPECT_EQ(board->right_hand_system->LastPoker(), pokers[1]);
  EXPECT_TRUE(ShowsFace(pokers[1]));
}

TEST_F(CardsTest, WildCardsUncoveredByTheDealFinishBeforePlayBegins) {
  Deal({Card(11, 0, 2.5f), Wild(0, 1.5f), Wild(0, 0.5f)}, {5, 9, 9, 9});
  // One wild card goes down before the 5 is turned up and so lies beneath it. The other joins the
  // three nines in the pile.
  EXPECT_THAT(Foundation(), ElementsAre(0, 5));
  EXPECT_EQ(DrawPile().size(), 4u);
  RunFor(3);
  EXPECT_FALSE(board->step_buffer_system.HasBuffer());
  EXPECT_TRUE(ShowsFace(pokers[0]));
}

TEST_F(CardsTest, ABoardThatClearsItselfAtTheDealIsWon) {
  Deal({Wild(0, 1)}, {5});
  RunUntil([&] { return !results.empty(); });
  EXPECT_TRUE(results[0].level_completed);
}

TEST_F(CardsTest, CountersStepOnEveryMoveWhileUncovered) {
  Deal({Carrying(Card(7, 6, 2), "increasing"), Card(9, 6), Carrying(Card(39, 0), "increasing"),
        Carrying(Card(1, 3), "decrement")},
       {5, 2});
  Draw();
  // Ranks wrap within their suit: 39, the king of the third, steps up to its ace 27, and 1 steps
  // down to 13. The 7 is covered by a 9 and keeps its number.
  EXPECT_THAT(Numbers(pokers), ElementsAre(7, 9, 27, 13));
  Play(2);
  // The 27 fits on the 2 as an ace and then steps on to 28.
  EXPECT_THAT(Foundation(), ElementsAre(5, 2, 28)) << "once more as it is played";
  Undo();
  Undo();
  EXPECT_THAT(Numbers(pokers), ElementsAre(7, 9, 39, 1));
}

TEST_F(CardsTest, ACoinIsPaidOnceAndUndoLeavesItPaid) {
  start.play_bet = 2;
  Deal({Carrying(Card(6, 0), "coin", 70), Carrying(Card(9, 3), "coin", 1)}, {5});
  Play(1);
  EXPECT_TRUE(pokers[1]->HasExtra<PokerExtra>()) << "a card that does not match keeps its coin";
  Play(0);
  Undo();
  Play(0);
  // The coin of 70 times the bet of 2, paid for the first play alone.
  EXPECT_EQ(board->play_coins_system.extra_coins, 140);
  // Ordinary play coins are taken back by the undo and paid again, so they count for a single play
  // at double bet.
  EXPECT_EQ(board->play_coins_system.total_coins, 20);
}

}  // namespace
}  // namespace Quindle
