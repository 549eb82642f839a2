/*
 * Runs tweens and sequences on a single node and compares where the node stands, and which
 * callbacks ran, with values worked out by hand. Slides are linear, so a position follows directly
 * from the elapsed share of the time. Callbacks from NoteX append the node's x to a shared list,
 * which thus records both their order and the position each one saw. Time passes through Step and
 * RunFor, after the tweens are set up.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class TweenTest : public EngineTest {
 protected:
  float X() const { return node->LocalPosition().x; }
  Tween Slide(float x, float seconds) { return node->MoveXTo(x, seconds).SetEase(Ease::kLinear); }
  // Reads x when the action runs, not when it is made, so the noted value shows how far the slide
  // had come by then.
  Action NoteX() {
    return [this] { seen.push_back(X()); };
  }
  static auto Near(float value) { return FloatNear(value, 1e-3f); }

  Ref<Node> node = Node::Create("node");
  std::vector<float> seen;
};

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
  for (const float scale : {1.f, Time::kMaxScale}) {
    seen.clear();
    node->SetLocalPosition({0, 0});
    Time::SetScale(scale);
    // The slide to 10 fills 0 to 0.4 s and the nested slide back 0.5 to 0.9 s. The callbacks
    // therefore fall at 0.1 s (x = 2.5), 0.4 s (10), 0.7 s (halfway back, 5) and on completion
    // (0).
    Sequence()
        .Append(Slide(10, 0.4f))
        .AppendCallback(NoteX())
        .Append(Sequence().AppendInterval(0.1f).Append(Slide(0, 0.4f)))
        .InsertCallback(0.1f, NoteX())
        .InsertCallback(0.7f, NoteX())
        .OnComplete(NoteX());
    // Dividing by the scale keeps the game time at one second, so the largest scale squeezes the
    // whole sequence into far less unscaled time and must still give the same notes.
    RunFor(1 / scale);
    EXPECT_THAT(seen, ElementsAre(Near(2.5f), 10, Near(5), 0)) << scale;
  }
}

TEST_F(TweenTest, NothingFinishesInsideTheCallThatMadeIt) {
  node->SetActive(false);
  Slide(3, 0).OnComplete(NoteX());
  // An empty sequence has no length, yet it too completes in the next step. It notes 3 because the
  // zero-length slide before it has already moved the node, inactive as it is.
  Sequence().OnComplete(NoteX());
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_THAT(seen, ElementsAre(3, 3));
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
  const std::pair<Loop, float> cases[] = {
      {Loop::kRestart, 1}, {Loop::kYoyo, 3}, {Loop::kIncremental, 5}};
  // After 1.25 s a tween of one second is a quarter into its second round: 1 when restarted, 4 - 1
  // = 3 when reversed, 4 + 1 = 5 when added up. The two half-second slides in a sequence cover the
  // same ground.
  for (const auto& [loop, expected] : cases) {
    for (const bool in_sequence : {false, true}) {
      if (in_sequence && loop == Loop::kIncremental) continue;
      node->SetLocalPosition({0, 0});
      const Tween tween =
          in_sequence ? Sequence().Append(Slide(2, 0.5f)).Append(Slide(4, 0.5f)) : Slide(4, 1);
      tween.SetLoops(kEndless, loop);
      RunFor(1.25);
      EXPECT_THAT(X(), Near(expected)) << in_sequence;
      // An endless tween would go on moving the node during the next case.
      tween.Kill();
    }
  }
}

TEST_F(TweenTest, ADestroyedTargetIsSkippedButCallbacksStillRun) {
  int calls = 0;
  Sequence().Append(Slide(1, 1)).AppendCallback([&] { ++calls; }).Append(Slide(2, 1));
  Slide(1, 1).OnComplete([&] { ++calls; });
  // With its only target gone, this one has to end by itself despite its endless loops.
  const Tween endless = Sequence().Append(Slide(1, 1)).AppendInterval(1).SetLoops(kEndless);
  Step();
  node->Destroy();
  RunFor(3);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KillingByIdOrTargetSilencesCallbacks) {
  Slide(1, 1).OnComplete(NoteX());
  Sequence().AppendInterval(1).AppendCallback(NoteX()).SetId("named");
  // The first callback kills the sequence that is running it, so the second must not be heard even
  // though both are due at the same moment.
  Sequence().AppendCallback([] { KillTweens("self"); }).AppendCallback(NoteX()).SetId("self");
  KillTweens(node);
  KillTweens("named");
  RunFor(2);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AReleasedTargetStaysPutWhileItsSequenceRunsOn) {
  Sequence().Append(Slide(1, 1)).AppendCallback(NoteX());
  ReleaseTweens(*node);
  RunFor(2);
  EXPECT_THAT(seen, ElementsAre(0));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
  // From 0 to 270 the short way is 90 degrees backwards, so half of it is -45, while the full turn
  // is at 135. Both end at the same angle, read back as -90.
  for (const auto& [turn, halfway] : {std::pair{Turn::kShortest, -45.f}, {Turn::kFull, 135.f}}) {
    node->SetLocalRotation(0);
    node->RotateTo(270, 1, turn).SetEase(Ease::kLinear);
    RunFor(0.5);
    EXPECT_THAT(node->LocalRotation().z, Near(halfway));
    CompleteTweens(node);
    EXPECT_THAT(node->LocalRotation().z, Near(-90));
  }
}

TEST_F(TweenTest, PathsReportWaypointsAndJumpsLand) {
  std::vector<int> waypoints;
  // The path is 1 + 3 = 4 units long and is walked at an even speed. Half the time covers 2 units:
  // one to the first waypoint, numbered 1, and one upwards, giving y = 1.
  node->MoveAlong({{1, 0, 0}, {1, 3, 0}}, 1, [&](int index) { waypoints.push_back(index); })
      .SetEase(Ease::kLinear);
  RunFor(0.5);
  EXPECT_THAT(node->LocalPosition().y, Near(1));
  EXPECT_THAT(waypoints, ElementsAre(1));
  RunFor(0.5);
  EXPECT_THAT(waypoints, ElementsAre(1, 2));

  // The jump starts at (1, 3), where the path ended, and rises 4 above that level, so its middle
  // is at y = 7.
  node->JumpTo({5, 3}, 4, 1, 1);
  RunFor(0.5);
  EXPECT_THAT(node->LocalPosition().y, Near(7));
  RunFor(0.5);
  EXPECT_EQ(node->LocalPosition(), Vec3(5, 3, 0));
}

}  // namespace
}  // namespace Engine
