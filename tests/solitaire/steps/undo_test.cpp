/*
 * Plays random and hand-made levels on a real board and checks that undo brings back what a move
 * changed. The random test keeps a text snapshot from before each move that succeeds and compares
 * the board with the latest one right after each undo, so its own history and the board's step
 * buffer must stay equally deep. A separate check lets the animations finish and compares the
 * cards on screen with the state. The shorter tests set up single moves where timing or a tutorial
 * marker matters.
 */
#include <fmt/ranges.h>

#include "platform/random.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/pokers/wild_poker.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/tutorial/tutorial_system.h"
#include "support/board_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

class UndoTest : public BoardTest {
 protected:
  // Stacks of every kind of card, and one card apart that is never played, so the level goes on.
  std::vector<CardConfig> RandomLevel() {
    // Range leaves out the upper bound for whole numbers, so 7 gives the indices 0 to 6. Whoever
    // adds a kind must raise that bound too, and likewise the 3 for the extras.
    const char* kinds[] = {"normal", "normal", "normal", "double", "double", "suit", "wild"};
    const char* extras[] = {"increasing", "decrement", "coin"};
    std::vector<CardConfig> cards{Card(0, -8, -1)};
    for (int i = 0; i < 24; ++i) {
      // Six columns by four rows: card 13 falls in column 1, row 2, so it starts from x -2.8 and y
      // 0.5 before the random shift.
      const int column = i % 6, row = i / 6;
      CardConfig card = Card(0, -5.f + 2.2f * column, 2.5f - row, kinds[chance.Range(0, 7)]);
      card.position.x += chance.Range(-0.3f, 0.3f);
      card.angle = chance.Range(-8.f, 8.f);
      if (card.card_type == kNormalCard && chance.Range(0, 2) == 0) {
        card.extras.push_back({.type = extras[chance.Range(0, 3)]});
      }
      cards.push_back(card);
    }
    return cards;
  }

  // All that undo promises to restore.
  std::string Snapshot() const {
    std::string text;
    const auto describe = [&](const Ref<Poker>& poker) {
      text += fmt::format("{}:{} ", poker->InstanceId(), poker->card_config.number);
    };
    // Goes by level order, so a desk list that merely changed its order still matches. The two
    // hands are written in their own order, which must come back exactly.
    for (const Ref<Poker>& poker : pokers) {
      if (!board->IsOnDesk(*poker)) continue;
      text += poker->card_config.front ? "up " : "down ";
      if (std::ranges::count(board->top_desk_pokers, poker) > 0) text += "top ";
      describe(poker);
    }
    text += "\ndraw pile ";
    std::ranges::for_each(board->left_hand_system->hand_pokers, describe);
    text += "\nfoundation ";
    std::ranges::for_each(board->right_hand_system->hand_pokers, describe);
    return text +
           fmt::format("\ncoins {} run {} grade {} suits {} tickets {}",
                       board->play_coins_system.total_coins, board->play_coins_system.eating_number,
                       board->streak_system->streak_grade, board->streak_system->streak_suits,
                       board->reward_system->booster_slot);
  }

  // False when there is no move left.
  bool MakeMove() {
    // Holds indices into `pokers`, as Play takes them. The card apart is `pokers[0]` and is
    // skipped even when it could be played.
    std::vector<int> playable;
    for (const Ref<Poker>& poker : board->top_desk_pokers) {
      if (poker != pokers[0] && board->right_hand_system->EatingPoker(*poker)) {
        playable.push_back(*poker->level_index);
      }
    }
    if (!playable.empty()) {
      Play(playable[chance.Range(0, static_cast<int>(playable.size()))]);
    } else if (!board->left_hand_system->IsEmpty() && !board->right_hand_system->ShowsWild()) {
      Draw();
    } else {
      // Also reached with cards left in the draw pile, when the foundation shows a wild and no
      // desk card can be played.
      return false;
    }
    return true;
  }

  static void ExpectResting(const Ref<Poker>& poker, Vec3 position, float angle, float scale) {
    const Node& card = poker->node();
    EXPECT_TRUE(card.IsActive());
    EXPECT_LT(glm::distance(card.LocalPosition(), position), 0.01f);
    // Compares all three axes, so a card left tilted about x or y fails as well.
    EXPECT_LT(glm::length(WrapAngles(card.LocalRotation() - Vec3(0, 0, angle))), 0.1f);
    EXPECT_NEAR(card.LocalScale().x, scale, 0.01f);
  }

  // Once all has come to rest, the screen shows the state.
  void ExpectLooksMatchState() {
    RunFor(3);
    for (const Ref<Poker>& poker : board->desk_pokers) {
      const CardConfig& card = poker->card_config;
      ExpectResting(poker, card.position, card.angle, 1);
      EXPECT_EQ(poker->sorting_order, card.sorting_order);
      EXPECT_EQ(ShowsFace(poker), card.front || poker.As<WildPoker>());
    }
    for (const Ref<Poker>& poker : board->left_hand_system->hand_pokers) {
      ExpectResting(poker, board->left_hand_system->SlotOf(*poker), 0, 1);
      if (!poker.As<WildPoker>()) EXPECT_FALSE(ShowsFace(poker));
    }
    // Only the last card of the foundation is checked; those beneath it may lie anywhere.
    const Ref<Poker> top = board->right_hand_system->LastPoker();
    ExpectResting(top, Vec3(0), 0, top->HandScale());
    EXPECT_TRUE(ShowsFace(top));
  }

  // Picks the level and the moves. The host has its own generator, so a repeatable run must seed
  // both.
  Platform::Random chance{0};
};

class RandomUndoTest : public UndoTest, public testing::WithParamInterface<int> {};

TEST_P(RandomUndoTest, EachUndoRestoresTheStateBeforeItsMove) {
  chance.Seed(GetParam());
  host.random().Seed(GetParam());
  start.chapter_config.level_tickets = 100;
  start.chapter_config.streak_coins = 1;
  start.level_return_config.streaks = {"coins", "normal", "wild"};
  chance.Shuffle(start.level_return_config.streaks);
  Deal(RandomLevel(), std::vector(chance.Range(4, 20), 0));

  std::vector<std::string> history;
  const auto undo = [&] {
    Undo();
    // No frame runs between the undo and this snapshot, so the state must be back at once, not
    // when the cards land.
    EXPECT_EQ(Snapshot(), history.back());
    history.pop_back();
  };
  for (int round = 0; round < 6 && !HasFailure(); ++round) {
    for (int moves = chance.Range(1, 14); moves > 0; --moves) {
      std::string before = Snapshot();
      // A move that could not be made leaves nothing to undo, so its snapshot is dropped.
      if (MakeMove()) history.push_back(std::move(before));
    }
    // Rounds 1 and 4 come to rest before undoing; in the others the undos start as soon as the
    // board allows them.
    if (round % 3 == 1) ExpectLooksMatchState();
    for (int undos = chance.Range(1, 6); undos > 0 && !history.empty(); --undos) undo();
  }
  while (!history.empty()) undo();
  // One undo for each recorded move must empty the buffer, so a move may not leave a second step
  // behind.
  EXPECT_FALSE(board->step_buffer_system.HasBuffer());
  ExpectLooksMatchState();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndoTest, testing::Range(1, 13));

TEST_F(UndoTest, CardsStillTurningUpStayDownAfterAnUndo) {
  // So many that the last one has not begun to turn when undo is allowed again.
  std::vector<CardConfig> cards(9, Card(11, 0, 2));
  Deal({Card(11, 0, 2), Card(6, 0), Card(9, 5)}, {5});
  // These nine join after the deal and are not in `pokers`, so index 1 below still means the 6.
  for (CardConfig& card : cards) {
    card.sorting_order = pokers[0]->card_config.sorting_order;  // equals do not cover each other
    const Ref<Poker> poker = MyPokerHelper::CreatePoker(*board, card);
    board->AddDeskPoker(*poker);
    poker->node().SetLocalPosition(card.position);
  }
  Play(1);
  Undo();
  ExpectLooksMatchState();
}

TEST_F(UndoTest, ALessonMarksAReturningCardAtItsPlace) {
  start.tutorial_content = R"([{}, {}, {"tutorial_type": "不带箭头强制点击桌面牌"}])";
  Deal(Row({5, 13}), {4});
  Play(0);
  Undo();
  // The fixture's Undo goes straight to the step buffer, so the tutorial has to be told
  // separately.
  board->tutorial_system->Undo();
  RunFor(1);
  const Ref<Node> marker = board->node().Find("tutorial_poker_3");
  EXPECT_LT(glm::distance(marker->WorldPosition(), pokers[0]->node().WorldPosition()), 0.01f);
}

TEST_F(UndoTest, ADrawRightAfterAnUndoActsOnTheRestoredTopCards) {
  CardConfig covered = Card(20, 0, 2);
  CardConfig cover = Card(6, 0);
  covered.extras = cover.extras = {{.type = "increasing"}};
  Deal({covered, cover}, {5, 11});
  // The 6 goes onto the 5 and uncovers the 20, then the undo covers it again. The draw must raise
  // only the 6, to 7; a stale list of top cards would also turn the 20 into 21.
  Play(1);
  Undo();
  Draw();
  EXPECT_THAT(Numbers(pokers), ElementsAre(20, 7));
}

}  // namespace
}  // namespace Quindle
