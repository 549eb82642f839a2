/*
 * Plays small hand-made boards to test what is tied to cards or lies over them, such as ropes,
 * thieves, rocks and locks, and boards wider or taller than the screen. The fixture's builders add
 * extras to a card's config, the deal turns the configs into cards, and the tests then play, draw
 * and undo. An index into pokers follows the order of the dealt list and still names a card that
 * has left the desk. Many effects run over time, so a test has to wait before it looks at their
 * outcome.
 */
#include "engine/core/view.h"
#include "engine/ui/text.h"
#include "solitaire/board/board_stage.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/obstacles/vertical_moving_board.h"
#include "support/board_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ObstaclesTest : public BoardTest {
 protected:
  static CardConfig With(CardConfig card, std::string type, int number = 0, int total = 0) {
    card.extras.push_back({.type = std::move(type), .number = number, .total = total});
    return card;
  }
  static CardConfig Roped(CardConfig card, std::string rope = "a") {
    card.extras.push_back({.identifier = std::move(rope), .type = kRopeExtra});
    return card;
  }
  // Each group stands one screen of 10.8 units above the one before, so group 2 is lifted by 21.6.
  static CardConfig InGroup(int group, CardConfig card) {
    card.board_group = group;
    card.position.y += 10.8f * group;
    return card;
  }

  // Waits for input and undo together, so that a test may call Undo straight afterwards.
  void Settle() {
    RunUntil([&] { return TakesInput() && board->disable_system->AvailableUndo(); });
  }
  int Count(int index) const { return pokers[index]->poker_extras.at(0)->number_step; }
  bool IsLocked(int index) const { return board->IsPokerLocking(*pokers[index]); }
};

TEST_F(ObstaclesTest, ALongRopePullsAllItsCardsAndOnlyTheFirstPays) {
  Deal({Roped(Card(6, -6)), Roped(Card(20, -4)), Roped(Card(30, -2)), Roped(Card(40, 0)),
        Roped(Card(50, 2)), With(Card(9, 6), "rock", 5)},
       {5});
  Play(0);
  Settle();
  // Only the 6 fits on the 5; the rope brings the others whatever their numbers. All five count
  // against the rock, which goes from 5 to 0, while coins are paid for one play.
  EXPECT_THAT(Foundation(), ElementsAre(5, 6, 20, 30, 40, 50));
  EXPECT_EQ(board->play_coins_system.total_coins, 10);
  EXPECT_EQ(Count(5), 0);

  Undo();
  EXPECT_THAT(Foundation(), ElementsAre(5));
  EXPECT_EQ(Count(5), 5);
  Play(0);
  Settle();
  EXPECT_EQ(board->desk_pokers.size(), 1);
}

TEST_F(ObstaclesTest, ARopeWaitsForACoveredCardAndSkipsOneThatHasLeft) {
  Deal({Roped(Card(6, -4)), Roped(Card(20, 0)), Card(13, 0.5f), Card(9, 4)}, {5});
  Play(0);
  // Card 13 lies over the second card of the rope, so the play is refused although 6 fits on 5.
  EXPECT_THAT(Foundation(), ElementsAre(5));
  EXPECT_FLOAT_EQ(board->PokerFrontColor(*pokers[0]), 0.4f);

  board->DestoryDeskToCachePoker(*pokers[1]);
  Play(0);
  Settle();
  EXPECT_THAT(Foundation(), ElementsAre(5, 6));
}

TEST_F(ObstaclesTest, ARopeOfOneCardStillUncoversWhatLayUnderIt) {
  Deal({Card(7, 0), Roped(Card(6, 0.5f)), Roped(Card(9, 4), "b")}, {5});
  Play(1);
  RunFor(2);
  EXPECT_THAT(Foundation(), ElementsAre(5, 6));
  EXPECT_TRUE(ShowsFace(pokers[0]));
}

TEST_F(ObstaclesTest, ThievesTakeWhatThereIs) {
  Deal({With(Card(13, -4), "spider", 1), With(Card(26, 0), "lightning", 1, 4)}, {5, 8, 9, 10});
  Draw();
  // The draw turns up 8 and sets off both thieves. Just 9 and 10 are left for them, fewer than the
  // three cards a spider takes.
  EXPECT_THAT(DrawPile(), IsEmpty());
  // After its strike the lightning starts again from its total of 4.
  EXPECT_EQ(Count(1), 4);
  Undo();
  EXPECT_THAT(DrawPile(), ElementsAre(8, 9, 10));
}

TEST_F(ObstaclesTest, ASpiderWithoutACountStrikesDuringTheDeal) {
  Deal({With(Card(13, 0), "spider")}, {1, 2, 3, 4, 5});
  // The spider takes 1, 2 and 3 before the first card is turned up, so play starts on 4.
  EXPECT_THAT(Foundation(), ElementsAre(4));
  EXPECT_THAT(pokers[0]->poker_extras, IsEmpty());
  EXPECT_FALSE(board->step_buffer_system.HasBuffer());
}

TEST_F(ObstaclesTest, PlayingItsCardDisarmsAThiefAndUndoNeverStrikes) {
  Deal({With(Card(6, -4), "spider", 1), With(Card(26, 0), "lightning", 1, 0)}, {5, 8, 9, 10});
  Play(0);
  // The lightning has taken the 8 and nothing more. The spider left with its card at a count of 1,
  // before it could strike.
  EXPECT_THAT(DrawPile(), ElementsAre(9, 10));
  Draw();
  Undo();  // to a count of 0
  RunFor(2);
  EXPECT_THAT(DrawPile(), ElementsAre(9, 10));
  Undo();
  EXPECT_EQ(Count(0), 1);
}

TEST_F(ObstaclesTest, ARockCountsOnlyPlaysAndMayHaveMoreThanFivePieces) {
  Deal({With(Card(7, -4), "rock", 7), Card(6, 0), Card(13, 4)}, {9, 5});
  Draw();
  EXPECT_EQ(Count(0), 7);
  // The first play breaks one piece of the rock. The second is refused: 7 would fit on 6, but
  // pieces are left.
  Play({1, 0});
  EXPECT_THAT(Foundation(), ElementsAre(9, 5, 6));
  EXPECT_EQ(Count(0), 6);
}

TEST_F(ObstaclesTest, ALadybugWithNowhereToHopCountsAgain) {
  Deal({Card(9, 0, 1, "ladybug"), Card(13, 0.5f), Card(6, 4, 1, "ladybug")}, {5, 5, 5, 5});
  Play(2);
  // The count drops by two from one draw to the next, and after 1 it stands at 5 again, the number
  // a freshly dealt ladybug shows.
  for (const int count : {3, 1, 5}) {
    Draw();
    EXPECT_EQ(Count(2), count);
  }
}

TEST_F(ObstaclesTest, ALockUnderAnotherWaitsForItAndAnUnknownItemIsLeftOut) {
  start.level_config.locks = {
      {.position = {3, 1}, .locks = {{"color", 0}}, .back = {{6, 1}, 2, 2}},
      {.position = {0, 1}, .locks = {{"riddle", 1}, {"number", 7}}, .back = {{4, 1}, 6, 3}}};
  Deal({Card(6, -8), Card(7, -6), Card(8, -4), Card(13, 6), Card(26, 1)}, {5});
  EXPECT_FALSE(IsLocked(4)) << "it lies on the edge";
  Play({0, 1});
  // The second lock's back spans x from 1 to 7 and so covers the first lock at x = 3. Neither the
  // 6 nor the 7 counts for the first one. The 7 opens the second, since the riddle item was never
  // added, and the 8 played next opens the first.
  EXPECT_EQ(board->desk_locks[0]->base_locks.size(), 1);
  EXPECT_THAT(board->desk_locks[1]->base_locks, IsEmpty());
  EXPECT_TRUE(IsLocked(3));
  Play(2);
  EXPECT_FALSE(IsLocked(3));
}

TEST_F(ObstaclesTest, AWideBoardScrollsNoFurtherThanItsLastCard) {
  Deal({Card(6, 0), Card(9, 6), Card(10, 14.4f), Card(11, 20)}, {5});
  EXPECT_FLOAT_EQ(board->node().LocalPosition().x, -7.2f);
  EXPECT_FALSE(IsLocked(2));
  EXPECT_TRUE(IsLocked(3));
  Play(0);
  RunFor(2);
  // Bringing the 6 to where the first card stood, at -7.2, would take -13.2. At -12.8 the last
  // card, at 20, already stands at 7.2, and the board stops there.
  EXPECT_FLOAT_EQ(board->node().LocalPosition().x, -12.8f);
}

TEST_F(ObstaclesTest, AWideWindowShowsNoMoreOfAWideBoardThanAnyOther) {
  PerWorld<View>().SetScreenSize({2520, 1080});
  Deal({Card(6, 0), Card(9, 6), Card(10, 14.4f), Card(11, 17.2f), Card(12, 20)}, {5});
  const auto shown = [&](int index) {
    // A card without this component counts as fully shown.
    const Ref<StageFade> fade = pokers[index]->node().Get<StageFade>();
    return fade ? fade->alpha : 1;
  };
  // Beyond the last card in reach, one straddles the edge of a 16:9 window and is seen in part.
  EXPECT_EQ(shown(2), 1);
  // With the board at -7.2 this card stands at 10 and reaches from 9.25 to 10.75, across the edge
  // at 9.6. The next one begins at 12.05, wholly outside, though the wider window reaches 12.6.
  EXPECT_GT(shown(3), 0);
  EXPECT_EQ(shown(4), 0);
  Play(0);
  RunFor(2);
  EXPECT_EQ(shown(4), 1);
}

// A tall window shows the dealer and the piles, which lie beyond what the board may show.
TEST_F(ObstaclesTest, ACardFliesUnfadedToAPlaceInSightAndALockFadesByItsOwnSize) {
  PerWorld<View>().SetScreenSize({2520, 1080});
  start.level_config.locks = {
      {.position = {7.6f, 1}, .locks = {{"color", 0}}, .back = {{8, 1}, 6, 3}}};
  // Begins the deal without waiting for its end, as the first checks need a card still in the air.
  BeginDeal({Card(6, -8), Card(7, -6), Card(8, 8)}, {5});
  const auto shown = [&](const Node& thing) {
    const Ref<StageFade> fade = thing.Get<StageFade>();
    return fade ? fade->alpha : 1;
  };
  RunUntil([&] { return IsTweening(pokers[2].Get()); });
  Step();
  EXPECT_LT(BoardStage::Presence(Vec2(pokers[2]->node().WorldPosition())), 0.1f)
      << "still beyond the top";
  EXPECT_EQ(shown(pokers[2]->node()), 1);
  RunUntil([&] { return board->game_state != GameState::kStart; });
  // Its centre lies well inside, but its far side beyond the edge of a 16:9 window.
  const float lock = shown(board->desk_locks[0]->node());
  EXPECT_GT(lock, 0);
  EXPECT_LT(lock, 1);
}

TEST_F(ObstaclesTest, CardsThatStartUncoveredActOnAWideBoardToo) {
  Deal({Card(0, 0, 1, kWildCard), Card(2, 2, 1, "step"), Card(9, 4, 1, "ladybug"),
        Card(9, 12, 1, "ladybug")},
       {5});
  EXPECT_EQ(board->desk_pokers.size(), 2);
  // The first card of the deck, the wild card and the two cards dealt by the step card numbered 2.
  EXPECT_EQ(Foundation().size() + DrawPile().size(), 4);
  EXPECT_EQ(Count(2), 5);

  Deal({Card(0, 0, 1, "rocket"), Card(9, 4), Card(9, 22)}, {5});
  // The rocket clears what is in reach; the card at 22 lies beyond the screen and stays.
  EXPECT_THAT(board->desk_pokers, ElementsAre(pokers[2]));
}

TEST_F(ObstaclesTest, ARocketStaysInTheMiddleWhileTheBoardScrolls) {
  Deal({Card(0, -4, 1, "rocket"), Card(6, -4), InGroup(1, Card(9, 0, 2)), InGroup(1, Card(9, 0))},
       {5});
  Tap(*pokers[1]->front);
  RunUntil([&] { return !pokers[0]->node().IsActive(); });
  EXPECT_LT(board->node().LocalPosition().y, -1);
  // The board has moved down by more than 1 by now, so the rocket's place is measured in the world
  // and not on the board.
  EXPECT_LT(glm::length(pokers[0]->node().WorldPosition()), 0.01f);
}

TEST_F(ObstaclesTest, ATallBoardScrollsEvenWhenItsLastCardWasNotCounted) {
  // The rope takes the bottom card out first. The board is wide as well.
  Deal({Roped(Card(20, 0), "b"), Card(21, 0.5f), Roped(Card(6, 10)), Roped(Roped(Card(30, 6)), "b"),
        InGroup(1, Card(9, 0)), InGroup(1, Card(9, 2)), InGroup(2, Card(9, 0))},
       {5});
  const Ref<Text> label = board->vertical_moving_board->node().InChildren<Text>();
  EXPECT_EQ(label->GetText(), "3");
  Play(2);
  RunFor(5);
  // The ropes have taken 6, 30 and then 20, which uses up the count of 3 while 21 still stands.
  // The next group must stay locked until that card has gone too.
  EXPECT_EQ(label->GetText(), "0");
  EXPECT_TRUE(IsLocked(4));

  Play(1);
  RunFor(2);
  EXPECT_FLOAT_EQ(board->node().LocalPosition().y, -10.8f);
  EXPECT_EQ(label->GetText(), "2");
}

}  // namespace
}  // namespace Quindle
