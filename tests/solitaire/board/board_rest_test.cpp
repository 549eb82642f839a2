#include "solitaire/board/board_rest.h"

#include "data/my_statistics_helper.h"
#include "engine/core/misses.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/effects/motion.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/tutorial/tutorial_placement.h"
#include "solitaire/tutorial/tutorial_system.h"
#include "support/board_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

class BoardRestTest : public BoardTest {
 protected:
  // How long an errand queued now waits.
  double Wait(const std::function<void()>& meanwhile = nullptr) {
    const double queued = Time::Now();
    double ran = -1;
    board->rest->WhenAtRest("test", [&] { ran = Time::Now(); });
    Step();
    if (meanwhile) meanwhile();
    RunUntil([&] { return ran >= 0; });
    return ran - queued;
  }
  // A lesson of one move and a farewell: its move played, and the card still in the air.
  void PlayALessonsMove() {
    start.tutorial_content = R"([{"tutorial_type": "不带箭头强制点击桌面牌"},
        {"tutorial_type": "结束语", "contents": {"英语": "Well done!"}}])";
    Deal(Row({5, 6, 9}), {4});
    RunFor(1);
    Play(0);
    RunFor(0.4);
  }
  void TapCard(int index) {
    Tap(Vec2(board->node().LocalToWorld(pokers[index]->card_config.position)) * kPixelsPerUnit);
  }
  static bool MissedRest() {
    return std::ranges::any_of(PerWorld<Misses>().entries,
                               [](const std::string& miss) { return miss.starts_with("rest:"); });
  }
};

TEST_F(BoardRestTest, WhatWaitsForTheBoardWaitsForEverythingUnderWay) {
  Deal(Row({5, 6, 9}), {4, 8});
  RunFor(1);
  ASSERT_LT(Wait(), 0.1) << "the board is at rest after the deal";

  struct Case {
    const char* what;
    double at_least;
    std::function<void()> start;
  };
  Motion::Token reveal;
  const Case cases[] = {
      {"a card's flight", CardFlights::kJumpTime,
       [&] { CardFlights::JumpToFoundation(*pokers[2]); }},
      {"a card turning over", CardFlights::kTurnTime,
       [&] { pokers[2]->TurnOver(pokers[2]->BackgroundRotation(), CardFlights::kTurnTime); }},
      {"a block of the board", 1, [&] { board->disable_system->DisableDesk(1); }},
      // A scroll that only its marker's landing starts, after the errand was queued.
      {"a scroll after its marker", 1.5,
       [&] {
         Motion::Tag(board->node().MoveBy({0, 0, 0}, 0.5f).OnComplete([&] {
           Motion::Tag(board->node().MoveYTo(board->node().LocalPosition().y - 1, 1), "scroll");
         }),
                     "marker");
       }},
      // A jackpot card's reveal takes longer than three seconds.
      {"a long reveal", 4.4, [&] {
         reveal = Motion::Begin("reveal");
         After(4.4f, [&] { reveal.reset(); });
       }}};
  for (const Case& c : cases) {
    c.start();
    const double waited = Wait();
    EXPECT_GE(waited, c.at_least) << c.what;
    EXPECT_LT(waited, c.at_least + 0.2) << c.what;
  }
  EXPECT_FALSE(MissedRest());
}

// The last card of a tall board's lowest screen sends its marker to the badge, whose landing
// scrolls the board up to the next screen: what waits sees the board only once it is there.
TEST_F(BoardRestTest, WhatWaitsWaitsForTheScrollThatALandingMarkerStarts) {
  CardConfig upper = Card(9, 0);
  upper.board_group = 1;
  upper.position.y += 10.8f;
  Deal({Card(6, 0), upper}, {5});
  RunFor(1);
  Play(0);
  float board_y = 0;
  board->rest->WhenAtRest("test", [&] { board_y = board->node().LocalPosition().y; });
  RunFor(6);
  EXPECT_FLOAT_EQ(board_y, -10.8f);
  EXPECT_FALSE(MissedRest());
}

TEST_F(BoardRestTest, AHoldTakenDuringTheWaitKeepsItWaitingUntilReleased) {
  Deal(Row({5, 6}), {4});
  RunFor(1);
  DisableSystem::Hold hold;
  bool released = false;
  const double waited = Wait([&] {
    hold = board->disable_system->HoldAll();
    After(2, [&] {
      hold.reset();
      released = true;
    });
  });
  EXPECT_TRUE(released);
  EXPECT_GE(waited, 2);
}

// Each card that a move uncovers acts in turn, and two jackpot cards together take longer than the
// patience, which is for one card's reveal: the board was busy all that time, not stuck.
TEST_F(BoardRestTest, CardsUncoveredTogetherAreWaitedForHoweverLongTheyTakeInAll) {
  MyStatisticsHelper::SetBool("jackpot_tutorial", true);
  start.jackpot = 500;
  Deal({Card(500, -1, 2, kJackpotCard), Card(500, 1, 2, kJackpotCard), Card(2, 0), Card(9, 6)},
       {1, 20});
  RunFor(1);
  TapCard(2);
  const double waited = Wait();
  EXPECT_GT(waited, BoardRest::kPatience);
  EXPECT_FALSE(MissedRest());
  EXPECT_EQ(board->play_coins_system.extra_coins, 1000) << "both jackpots have paid";
}

TEST_F(BoardRestTest, AStuckMotionIsWaitedForNoLongerThanThePatienceAndIsAMiss) {
  Deal(Row({5, 6}), {4});
  RunFor(1);
  const Motion::Token stuck = Motion::Begin("a stuck show");
  const double waited = Wait();
  EXPECT_GE(waited, BoardRest::kPatience);
  EXPECT_LT(waited, BoardRest::kPatience + 0.1);
  EXPECT_TRUE(PerWorld<Misses>().entries.contains("rest:a stuck show"));
}

TEST_F(BoardRestTest, ErrandsRunInTurnAndAStandingPauseHoldsTheRest) {
  Deal(Row({5, 6}), {4});
  RunFor(1);
  std::vector<int> ran;
  BoardRest::Pause pause;
  board->rest->WhenAtRest("first", [&] {
    ran.push_back(1);
    pause = board->rest->Hold();
  });
  board->rest->WhenAtRest("second", [&] { ran.push_back(2); });
  board->rest->WhenAtRest("second", [&] { ran.push_back(3); });
  RunFor(2);
  EXPECT_THAT(ran, ElementsAre(1));
  pause.reset();
  RunFor(0.1);
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

// In a lesson the next dialog waits for the card just played to land. The screen keeps taking
// taps meanwhile, and one on another card is kept and played once the dialog has been read.
TEST_F(BoardRestTest, ATapWhileALessonsDialogWaitsIsPlayedAfterIt) {
  PlayALessonsMove();
  ASSERT_FALSE(TutorialHelper::IsShowing(*scene)) << "the first card is still in the air";
  EXPECT_TRUE(TakesInput());
  TapCard(1);
  RunUntil([&] { return TutorialHelper::IsShowing(*scene); });
  EXPECT_THAT(Foundation(), ElementsAre(4, 5)) << "the dialog comes first";
  RunFor(kOpeningTime);
  Tap(Vec2(0, 0));
  RunFor(2);
  EXPECT_FALSE(TutorialHelper::IsShowing(*scene));
  EXPECT_THAT(Foundation(), ElementsAre(4, 5, 6));
  EXPECT_FALSE(MissedRest());
}

// A lesson's draw step takes one draw. A second tap on the pile while the next step waits is kept
// for it, which forbids drawing, and not taken for the move that it asks for.
TEST_F(BoardRestTest, ASecondDrawInADrawStepIsNotTakenForTheNextStepsMove) {
  start.tutorial_content = R"([{"tutorial_type": "提示切换手牌", "contents": {"英语": "Draw!"}},
      {"tutorial_type": "禁止切换手牌"},
      {"tutorial_type": "强制点击桌面牌", "contents": {"英语": "The queen!"}},
      {"tutorial_type": "结束语", "contents": {"英语": "Well done!"}}])";
  Deal(Row({12, 7}), {4, 11, 2});
  RunFor(1);
  // Once the pile takes a tap again, while the card drawn is still in the air.
  for (int tap = 0; tap < 2; ++tap) {
    Tap(*scene->node().Find("normal_canvas/left_hand"));
    RunFor(0.32);
  }
  RunFor(2);
  EXPECT_THAT(Foundation(), ElementsAre(4, 11));
  Play(0);
  RunUntil([&] { return TutorialHelper::IsShowing(*scene); });
  EXPECT_THAT(Foundation(), ElementsAre(4, 11, 12)) << "the queen's step was there to play";
}

// What would catch the player's own tap holds back a kept one too: here a tip that opens in the
// frame the lesson's dialog goes, before the kept tap's turn.
TEST_F(BoardRestTest, AKeptTapWaitsForATipThatOpensBeforeItsTurn) {
  PlayALessonsMove();
  TapCard(1);
  RunUntil([&] { return TutorialHelper::IsShowing(*scene); });
  RunFor(kOpeningTime);

  scene->node().InChildren<TutorialOverlay>()->Finish();
  TutorialHelper::StartDialog(scene, nullptr, "A tip", Vec3(0), 0);
  RunFor(2);
  EXPECT_THAT(Foundation(), ElementsAre(4, 5)) << "the tip catches it";
  Tap(Vec2(0, 0));
  RunFor(2);
  EXPECT_FALSE(TutorialHelper::IsShowing(*scene));
  EXPECT_THAT(Foundation(), ElementsAre(4, 5, 6));
}

// A board that moves while a dialog stands, as one does that scrolls to its next screen, may carry
// a card under it: the dialog is placed again, clear of where the card lies now.
TEST_F(BoardRestTest, ADialogIsPlacedAgainWhenTheBoardMovesUnderIt) {
  start.tutorial_content = R"([{"tutorial_type": "欢迎文字", "contents": {"英语": "Hello!"}}])";
  Deal(Row({5, 6, 9}), {4});
  RunUntil([&] { return TutorialHelper::IsShowing(*scene); });
  RunFor(kOpeningTime);
  const Ref<Node> dialog =
      scene->node().InChildren<TutorialOverlay>()->node().Find("tutorial_dialog_ui");
  const TutorialSubject card = TutorialSubject::Card(*pokers[1]);
  ASSERT_FALSE(CoversAny(*dialog, {card}));

  // The card's corner to where the dialog's middle is.
  const Vec3 corner = card.space->LocalToWorld(Vec3(card.center, 0));
  const Vec3 middle = dialog->Parent()->LocalToWorld(dialog->LocalPosition());
  board->node().SetWorldPosition(board->node().WorldPosition() + Vec3(0, middle.y - corner.y, 0));
  ASSERT_TRUE(CoversAny(*dialog, {TutorialSubject::Card(*pokers[1])})) << "the card is under it";
  Step();
  EXPECT_FALSE(CoversAny(*dialog, {TutorialSubject::Card(*pokers[1])}));
  EXPECT_TRUE(TutorialHelper::IsShowing(*scene));
}

}  // namespace
}  // namespace Quindle
