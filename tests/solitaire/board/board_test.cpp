/*
 * Plays small boards by the game's rules and checks the foundation, coins, draw pile and results.
 * A test sets `start` before a deal, and the first number of the deal's second list opens the
 * foundation while the rest form the draw pile. Cards are then named by their index in `pokers`. A
 * move counts for the rules at once, but faces, flights and labels need time to run, hence the
 * RunFor() before those are checked.
 */
#include "support/board_test.h"

#include "engine/draw/tint.h"
#include "solitaire/systems/reward_system.h"

namespace Quindle {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST_F(BoardTest, OnlyUncoveredMatchingCardsArePlayed) {
  CardConfig turned = Card(9, 5.7f);  // reaches its neighbour only because it lies on its side
  turned.angle = 90;
  CardConfig open = Card(4, 4);
  open.front = true;
  Deal({Card(7, 0, 2.5f), Card(6, 0), Card(9, 1.5f, -0.5f), open, turned}, {5});
  RunFor(1);
  EXPECT_THAT(board->top_desk_pokers, ElementsAre(pokers[1], pokers[2], pokers[4]));
  EXPECT_FALSE(ShowsFace(pokers[0]));
  EXPECT_TRUE(ShowsFace(pokers[3]));

  // Each tap is refused for its own reason: the 7 is covered, the 9 is open but does not follow a
  // 5, and the 4 would follow but lies under the turned card. None of them may stay in the step
  // buffer and be played later.
  Play({0, 2, 3});
  EXPECT_THAT(Foundation(), ElementsAre(5));
  EXPECT_FALSE(board->step_buffer_system.HasBuffer());

  Play(1);
  RunFor(1);
  EXPECT_TRUE(ShowsFace(pokers[0]));
  Play(0);
  EXPECT_THAT(Foundation(), ElementsAre(5, 6, 7));
}

TEST_F(BoardTest, TheFoundationPileNeverLooksEmptyInQuickPlay) {
  Deal(Row({5, 6, 7, 8, 9, 13}), {4});
  RunFor(1);
  const Ref<Poker> first = board->right_hand_system->LastPoker();
  Play({0, 1, 2, 3});
  EXPECT_TRUE(first->node().IsActive()) << "nothing has landed on it yet";
  RunFor(1);
  // By now the earlier cards have landed, so the first card can be hidden even though this 8 has
  // only just been played.
  Play(4);
  EXPECT_FALSE(first->node().IsActive());
}

TEST_F(BoardTest, ALockedCardIsDimmedAndCannotBePlayed) {
  struct LockAll final : Component, ICardLock {
    // The lock follows the component's enabled state, so SetEnabled(false) below opens it without
    // taking it out of card_locks.
    bool Locks(const Poker&) const override { return IsEnabled(); }
    bool Locks(const BoardLock&) const override { return false; }
  };
  Deal(Row({6, 9}), {5});
  const Ref<LockAll> lock = board->node().Add<LockAll>();
  board->card_locks.push_back(lock);
  board->UpdateDeskPokers();
  Play(0);
  RunFor(1);
  EXPECT_THAT(Foundation(), ElementsAre(5));
  EXPECT_FLOAT_EQ(pokers[0]->front->Get<Tint>()->color.a, 0.4f);

  lock->SetEnabled(false);
  board->UpdateDeskPokers();
  Play(0);
  EXPECT_THAT(Foundation(), ElementsAre(5, 6));
}

TEST_F(BoardTest, AHoldEndsWithItsRoutinesHostOrWithTheLevel) {
  struct Show final : Component {
    // The coroutine never finishes by itself, so `hold` is released only when something else ends
    // the routine or the hold. `blocks` is taken by value because the suspended coroutine needs
    // its own copy.
    Routine Forever(Ref<DisableSystem> blocks) {
      const DisableSystem::Hold hold = blocks->HoldAll();
      co_await Until([] { return false; });
    }
  };
  Deal(Row({6, 9}), {5});
  const Ref<DisableSystem> blocks = board->disable_system;
  const auto start_show = [&] {
    const Ref<Show> show = Node::Create("show", board->node())->Add<Show>();
    show->StartRoutine(show->Forever(blocks));
    RunFor(0.5);
    EXPECT_FALSE(blocks->AvailableDesk());
    return show;
  };
  start_show()->node().Destroy();
  Step();
  EXPECT_TRUE(blocks->AvailableDesk());

  start_show();
  // The show's node is still alive here, and no frame passes before the check: quitting the level
  // must free the desk, the hand and undo by itself.
  board->LevelQuit();
  EXPECT_TRUE(blocks->AvailableDesk() && blocks->AvailableHand() && blocks->AvailableUndo());
}

TEST_F(BoardTest, FivePlainCardsShareAboutTheEntryPrice) {
  start.chapter_config.level_tickets = 1000;
  const auto coins = [&] {
    Deal(Row({1, 2, 3, 4, 5, 6, 7}), {5});
    std::vector<int> values;
    for (const Ref<Poker>& poker : pokers) {
      if (poker->ExtraCoins() > 0) values.push_back(poker->ExtraCoins());
    }
    return values;
  };
  // Five shares of about 200 make up the 1000 tickets, and the other two of the seven cards carry
  // nothing.
  EXPECT_THAT(coins(), AllOf(testing::SizeIs(5), Each(AllOf(Ge(180), Le(210)))));
  start.dice_available = true;
  EXPECT_THAT(coins(), testing::IsEmpty());
}

TEST_F(BoardTest, ARunPaysMoreForEachCardUntilADraw) {
  start.play_bet = 2;
  Deal(Row({2, 3, 4, 5, 6, 10, 13}), {1, 9});
  Play({0, 1, 2, 3, 4});
  // At a bet of 1 the cards of a run pay 10, 20, 30 and then 31, 32 and so on, one more each time.
  // The bet of 2 doubles them, which makes 246; after the draw the next card starts again at 20.
  EXPECT_EQ(board->play_coins_system.total_coins, 20 + 40 + 60 + 62 + 64);
  Draw();
  Play(5);
  EXPECT_EQ(board->play_coins_system.total_coins, 246 + 20);
  Undo();
  RunFor(2);
  EXPECT_EQ(TextOf(board->reward_system->node().Find("star_bk/booster_coins")), "246");
}

TEST_F(BoardTest, StreaksPayTheirRewardsInTurnWithTheirMultiples) {
  start.play_bet = 3;
  start.chapter_config.level_tickets = 101;
  start.chapter_config.streak_coins = 0.5f;
  start.level_return_config.streaks = {"coins", "normal"};
  Deal(Row({15, 42, 17, 44, 6, 7, 8, 9, 10, 13}), {1, 30, 31, 32});

  Play({0, 1, 2, 3});  // all red
  // The four cards pay 3 * 91 = 273. The coin streak adds half of the 101 tickets, cut down to 50,
  // times the bet of 3 and times 2 for a single colour: 300 more.
  EXPECT_EQ(board->play_coins_system.total_coins, 3 * (10 + 20 + 30 + 31) + 50 * 3 * 2);
  EXPECT_EQ(board->streak_system->streak_group, 5);
  Play({4, 5, 6, 7, 8});  // all spades
  // The second streak takes five cards. Its reward of one card is tripled for a single suit, so
  // the pile grows from 3 to 6, and 30 stays in front.
  EXPECT_EQ(DrawPile().size(), 6u);
  EXPECT_EQ(DrawPile().front(), 30);
  EXPECT_EQ(board->reward_system->booster_slot, 3 * (10 + 15));
  RunFor(2);
  const Ref<Node> stars = board->reward_system->node().Find("star_bk/level_stars");
  EXPECT_EQ(TextOf(stars), "6");

  // Taking back the fifth spade must also take back all that it completed: the three cards, the 45
  // in the slot and the three stars. The streak is left with its four earlier spades.
  Undo();
  EXPECT_THAT(DrawPile(), ElementsAre(30, 31, 32));
  EXPECT_THAT(board->streak_system->streak_suits, ElementsAre(1, 1, 1, 1));
  EXPECT_EQ(board->reward_system->booster_slot, 30);
  EXPECT_EQ(TextOf(stars), "3");
}

TEST_F(BoardTest, HintsComeWhenThePlayerIsStuck) {
  start.level_return_config.streaks = {"coins"};
  Deal(Row({2, 3, 4, 9}), {1});
  std::string hints;
  board->assist_system.wild_event.Add([&] { hints += "wild "; });
  board->assist_system.hand_event.Add([&] { hints += "hand "; });
  Play({0, 1});
  EXPECT_EQ(hints, "");
  // The 4 now lies on the foundation, the 9 does not follow it and the draw pile is empty, so no
  // move is left. Both hints come, the wild card's first.
  Play(2);
  EXPECT_EQ(hints, "wild hand ");
}

TEST_F(BoardTest, OnlyThePlayersFirstPurchasesHoldAHelpfulCard) {
  Deal(Row({7}), {1});
  std::vector<int> seeded;
  for (int purchase = 0; purchase < 5; ++purchase) {
    board->left_hand_system->AppendHands(*board, 5);
    const std::vector<Ref<Poker>>& pile = board->left_hand_system->hand_pokers;
    // Counts the neighbours of the board's 7 among the five cards just added at the end of the
    // pile.
    seeded.push_back(std::count_if(pile.end() - 5, pile.end(), [](const Ref<Poker>& poker) {
      return poker->card_config.number_string == "-6" || poker->card_config.number_string == "-8";
    }));
  }
  EXPECT_THAT(seeded, ElementsAre(1, 1, 1, 0, 0));
}

TEST_F(BoardTest, ADiceLevelPaysNoCoins) {
  start.dice_available = true;
  Deal(Row({2, 3}), {1, 9, 9});
  Play(0);
  Undo();
  EXPECT_EQ(board->play_coins_system.eating_number, 0);
  Play({0, 1});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].booster_coins, 0);
  EXPECT_EQ(results[0].remain_hand, 2);
}

TEST_F(BoardTest, WildCardsLeftInTheDrawPilePayDouble) {
  start.slots_available = true;
  Deal(Row({2, 16, 4, 5, 6, 7}), {1, 9});
  Play({0, 1, 2, 3, 4, 5});  // the last one earns a wild card, which goes in first
  ASSERT_EQ(results.size(), 1u);
  // The six plays pay 156. Of the cards left over, the first is worth 10 and the second 20: the
  // wild card is first and doubled to 20, the 9 is second and pays its plain 20, so the total is
  // 196.
  EXPECT_EQ(results[0].booster_coins, (10 + 20 + 30 + 31 + 32 + 33) + 20 * 1 + 10 * 2);
  EXPECT_EQ(results[0].booster_slot, 20);
  EXPECT_TRUE(results[0].level_completed_prefab);
}

TEST_F(BoardTest, ALevelHasOneResultHoweverOftenItIsEnded) {
  using Ending = void (SolitaireBoard::*)();
  const Ending endings[] = {&SolitaireBoard::StartLevelCompleted, &SolitaireBoard::StartLevelGiveup,
                            &SolitaireBoard::LevelQuit};
  for (const Ending first : endings) {
    results.clear();
    Deal(Row({2}), {1, 3});
    (*board.*first)();
    // Goes through all three endings, so the first one is also repeated. The flags checked below
    // must still be those of the first; giving up sets neither.
    for (const Ending later : endings) (*board.*later)();
    RunFor(5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].level_completed, first == endings[0]);
    EXPECT_EQ(results[0].player_quit, first == endings[2]);
  }

  results.clear();
  // Quits while the cards are still being dealt; the five seconds then give the rest of the deal
  // time to run.
  BeginDeal(Row({2}), {1});
  board->LevelQuit();
  RunFor(5);
  EXPECT_EQ(board->game_state, GameState::kOver) << "the deal must not revive it";
  EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace Quindle
