// The cards that are never played: keys and locks, step, rocket, jackpot and groundhog cards.

#include "data/my_statistics_helper.h"
#include "framework/scenes/ui_effect_helper.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/pokers/groundhog_poker.h"
#include "support/board_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class ActingCardsTest : public BoardTest {
 protected:
  static CardConfig WithBanana(CardConfig card, std::string identifier) {
    card.extras.push_back({.identifier = std::move(identifier), .type = "banana"});
    return card;
  }
  static CardConfig Groundhog(float x, std::string identifier) {
    CardConfig card = Card(0, x, 1, "groundhog");
    card.identifier = std::move(identifier);
    return card;
  }
  void Settle() {
    RunUntil([&] { return TakesInput() && board->disable_system->AvailableDesk(); });
  }
  // Checks an undo: each dealt card is on the desk exactly once, active, at full size and where
  // its config puts it. The second of running time lets the cards fly home before their places are
  // compared.
  void ExpectEveryCardBack() {
    RunFor(1);
    EXPECT_THAT(board->desk_pokers, UnorderedElementsAreArray(pokers));
    for (const Ref<Poker>& poker : pokers) {
      EXPECT_TRUE(poker->node().IsActive());
      EXPECT_EQ(poker->node().LocalScale(), Vec3(1));
      EXPECT_LT(glm::distance(poker->node().LocalPosition(), poker->card_config.position), 0.01f);
    }
  }
  // The flag and the prize have to be set first, because Deal starts the level from them.
  void DealJackpot(std::vector<CardConfig> cards) {
    MyStatisticsHelper::SetBool("jackpot_tutorial", true);
    start.jackpot = 500;
    Deal(std::move(cards), {1, 20});
  }
  static bool BannerShows() { return !!UIEffectHelper::Get().node().TryFind("jackpot_effect_ui"); }
};

TEST_F(ActingCardsTest, AKeyOpensOneLock) {
  Deal({Card(0, -4, 1, "lock"), Card(0, 0, 1, "lock"), Card(0, 4, 1, "key")}, {1});
  Play({2, 1});
  // The key was spent on the first lock, so the tap on the other one changes nothing.
  EXPECT_THAT(board->desk_pokers, ElementsAre(pokers[1]));
  Undo();
  ExpectEveryCardBack();
  EXPECT_FALSE(board->step_buffer_system.HasBuffer());
}

TEST_F(ActingCardsTest, InputReturnsOnlyWhenAHurriedStepCardsLastCardHasLanded) {
  Deal({Card(8, 0, 1, "step"), Card(2, 0), Card(9, 4)}, {1, 20});
  const double tapped = Time::Now();
  Tap(*pokers[1]->front);
  RunFor(0.3);
  // This second tap hurries the dealing, which is still under way 0.3 seconds after the first.
  Tap(Vec2(600, 300));
  RunUntil([&] { return TakesInput(); });
  EXPECT_LT(Time::Now() - tapped, 3);  // unhurried, it takes 3.8 s
  // The 20 was there already, and a step card numbered 8 adds eight.
  EXPECT_THAT(DrawPile(), SizeIs(9));
  Undo();
  EXPECT_THAT(DrawPile(), ElementsAre(20));
  ExpectEveryCardBack();
}

TEST_F(ActingCardsTest, GivingUpWhileAStepCardHoldsUpTheDealEndsTheLevel) {
  // Deal would wait until the step card is done; giving up has to happen while the game is still
  // in kStart.
  BeginDeal({Card(20, 0, 1, "step"), Card(9, 4)}, {1, 20});
  RunFor(1.5);
  ASSERT_EQ(board->game_state, GameState::kStart) << "the step card should still be dealing";
  board->StartLevelGiveup();
  EXPECT_TRUE(board->disable_system->AvailableDesk());
  RunFor(2);
  ASSERT_THAT(results, SizeIs(1));
  EXPECT_FALSE(results[0].level_completed);
}

TEST_F(ActingCardsTest, ALastStepCardsCardsCountAtTheWin) {
  Deal({Card(3, 0, 1, "step"), Card(2, 0)}, {1});
  Play(1);
  ASSERT_THAT(results, SizeIs(1));
  // The pile was empty, so these are the step card's three. The result has to wait for them,
  // although the board was already clear.
  EXPECT_EQ(results[0].remain_hand, 3);
}

TEST_F(ActingCardsTest, CardsUncoveredTogetherWithARocketActOnceAndComeBackOnce) {
  Deal({Card(0, -1, 2, "rocket"), Card(2, 1, 2, "step"), Card(0, -1, 0, "rocket"), Card(2, 0),
        Card(9, 5, 2), Card(9, 5), Groundhog(-5, "a")},
       {1, 20});
  // This one card lies over both rockets and the step card, so all three act at the same moment.
  Play(3);
  Settle();
  // The 20 and the two from the step card. If it acted twice there would be more.
  EXPECT_THAT(DrawPile(), SizeIs(3));
  EXPECT_TRUE(board->IsOnDesk(*pokers[6]));
  Undo();
  ExpectEveryCardBack();
  EXPECT_THAT(DrawPile(), ElementsAre(20));
}

TEST_F(ActingCardsTest, TheSheepTakesCardsBeyondItsPathAndBreaksLocks) {
  start.level_config.locks = {
      {.position = {-30, 3}, .locks = {{"number", 13}, {"suit", 3}}, .back = {{-36, 1}, 2, 3}}};
  // The deal centres the board, which puts the last card at x = 18.
  Deal({Card(0, -18, 1, "rocket"), Card(2, -18), Card(9, -36), Card(9, 0)}, {1});
  Play(1);
  Settle();
  // The lock loses its items but keeps its card: the 9 under it stays and is now free to play,
  // while the 9 at x = 18 is taken.
  EXPECT_THAT(board->top_desk_pokers, ElementsAre(pokers[2]));
  EXPECT_THAT(board->desk_pokers, SizeIs(1));
  Undo();
  ExpectEveryCardBack();
  // Undo brings back the items of the lock as well as the cards.
  EXPECT_THAT(board->desk_locks[0]->base_locks, SizeIs(2));
}

TEST_F(ActingCardsTest, ARocketUncoveredByTheDealHasRunBeforeTheFirstDraw) {
  Deal({Card(0, -4, 1, "rocket"), Card(9, 4, 2), Card(9, 4)}, {1});
  // Only the upper of the two nines is taken; the one it covered stays.
  EXPECT_THAT(board->desk_pokers, ElementsAre(pokers[1]));
  RunFor(4);
  // What happens during the deal is no move of the player's, so it leaves nothing to undo.
  EXPECT_FALSE(board->step_buffer_system.HasBuffer());
}

TEST_F(ActingCardsTest, ADrawnRocketLeavesThePileAndTheStreakAsTheyWere) {
  Deal({Card(2, -4), Card(9, 4, 2), Card(22, 4)}, {1, 20});
  Play(0);
  // Puts the rocket at the front of the pile, so the next draw turns it up before the 20. It has
  // no number of its own and is listed as 0 after the undo.
  board->left_hand_system->AppendFirstPoker(
      *MyPokerHelper::CreatePoker(*board, {.card_type = "rocket"}));
  Draw();
  EXPECT_THAT(Foundation(), ElementsAre(1, 2));
  EXPECT_THAT(board->streak_system->streak_suits, ElementsAre(1, 2));
  Undo();
  EXPECT_THAT(DrawPile(), ElementsAre(0, 20));
  EXPECT_THAT(Foundation(), ElementsAre(1, 2));
  EXPECT_THAT(board->desk_pokers, SizeIs(2));
}

TEST_F(ActingCardsTest, AJackpotIsPaidOnceWhateverIsUndone) {
  DealJackpot({Card(2, 0)});
  board->AddDeskPoker(*MyPokerHelper::CreatePoker(*board, Card(9, 5)));  // keeps the level going
  for (int round = 0; round < 2; ++round) {
    Play(0);
    EXPECT_FALSE(BannerShows());
    Undo();
    RunFor(1);
    EXPECT_THAT(Numbers(board->desk_pokers), ElementsAre(9, 2));
    // Undo returns the card but not the prize, and the second round adds nothing to the 500.
    EXPECT_EQ(board->play_coins_system.extra_coins, 500);
  }
}

TEST_F(ActingCardsTest, TheJackpotBannerGoesWithThePlayScreen) {
  DealJackpot({Card(2, 0)});
  Tap(*pokers[0]->front);
  RunUntil(BannerShows);
  // The banner hangs under the effect helper and not under the play screen, so clearing the scenes
  // has to take it away as well.
  MySceneManager::GetDefault().Clear();
  Step(2);
  EXPECT_FALSE(BannerShows());
}

TEST_F(ActingCardsTest, GroundhogsShareTheRewardAndTakeOnlyTheirOwnBananas) {
  start.chapter_config.level_tickets = 100;
  // Plays pay nothing here, so the total shows the groundhogs' reward alone.
  start.chapter_config.play_coins = {0, 0, 0};
  start.play_bet = 3;
  Deal({Groundhog(-6, "a"), Groundhog(6, "b"), Card(9, 6, 0), WithBanana(Card(2, -2), "nobody"),
        WithBanana(Card(3, 0), "b"), WithBanana(Card(9, 2), "a")},
       {1});
  Play({3, 4});
  // The banana for "nobody" helps neither groundhog. The one for "b" reaches its groundhog even
  // though a card lies over it, and "a" still waits for its own.
  EXPECT_FALSE(board->IsOnDesk(*pokers[1]));
  EXPECT_EQ(pokers[0].As<GroundhogPoker>()->step_number, 1);
  EXPECT_EQ(board->play_coins_system.total_coins, 6);

  Undo();
  Undo();
  ExpectEveryCardBack();
  EXPECT_EQ(pokers[1].As<GroundhogPoker>()->step_number, 1);
  // It was covered when it was dealt, so after the undo its face has to be hidden again.
  EXPECT_FALSE(ShowsFace(pokers[1]));
  EXPECT_EQ(board->play_coins_system.total_coins, 0);
}

}  // namespace
}  // namespace Quindle
