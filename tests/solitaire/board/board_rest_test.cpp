#include "solitaire/board/board_rest.h"

#include "engine/core/misses.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/effects/motion.h"
#include "solitaire/board/card_flights.h"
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
  start.tutorial_content = R"([{"tutorial_type": "不带箭头强制点击桌面牌"},
      {"tutorial_type": "结束语", "contents": {"英语": "Well done!"}}])";
  Deal(Row({5, 6, 9}), {4});
  RunFor(1);
  Play(0);
  RunFor(0.4);
  ASSERT_FALSE(TutorialHelper::IsShowing(*scene)) << "the first card is still in the air";
  EXPECT_TRUE(TakesInput());
  Tap(Vec2(board->node().LocalToWorld(pokers[1]->card_config.position)) * kPixelsPerUnit);
  RunUntil([&] { return TutorialHelper::IsShowing(*scene); });
  EXPECT_THAT(Foundation(), ElementsAre(4, 5)) << "the dialog comes first";
  RunFor(kOpeningTime);
  Tap(Vec2(0, 0));
  RunFor(2);
  EXPECT_FALSE(TutorialHelper::IsShowing(*scene));
  EXPECT_THAT(Foundation(), ElementsAre(4, 5, 6));
  EXPECT_FALSE(MissedRest());
}

}  // namespace
}  // namespace Quindle
