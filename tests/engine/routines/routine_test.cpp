/*
 * Starts routines on an actor and checks in which frame they go on, end or are cut short. Each
 * step writes a note with its frame number into the world's trail, and a lock held inside a
 * routine notes when the routine's own state is released. Together they show that a routine that
 * never finishes still gives up what it holds. The later tests wait for tweens, including ones
 * that can never reach an end.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Trail = std::vector<std::string>;

void Note(const std::string& what) {
  PerWorld<Trail>().push_back(what + "@" + std::to_string(Time::Frame()));
}

struct Lock {
  // Lives in the routine's frame, so it notes the release whether the routine finishes, fails or
  // is dropped at a wait.
  ~Lock() { Note("unlock"); }
};

class Actor final : public Component {
 public:
  // The arguments are taken by value because they are used after the wait, when the caller's
  // temporaries are gone.
  Routine NoteAfter(Wait wait, std::string what) {
    const Lock lock;
    co_await std::move(wait);
    Note(what + node().Name());
  }
  Routine Do(Action action) {
    action();
    // Makes this a routine although it has nothing to wait for.
    co_return;
  }
  Routine Await(Routine inner) {
    const Lock lock;
    co_await std::move(inner);
    Note("resumed");
  }
  Routine AwaitTween(Tween tween) {
    const Lock lock;
    co_await tween;
    Note("resumed" + node().Name());
  }
  Routine DestroyHost() {
    const Lock lock;
    node().Destroy();
    Note("still " + node().Name());
    co_await NextFrame();
    Note("never");
  }
};

class RoutineTest : public EngineTest {
 protected:
  static const Trail& GetTrail() { return PerWorld<Trail>(); }

  // The empty name adds nothing to the notes that end with it.
  Ref<Actor> actor = Node::Create("")->Add<Actor>();
};

TEST_F(RoutineTest, WaitsRunOnTheirOwnClocks) {
  Time::SetScale(2);
  actor->StartRoutine(actor->NoteAfter(EndOfFrame(), "end"));
  actor->StartRoutine(actor->NoteAfter(Seconds(0.5), "game"));
  actor->StartRoutine(actor->NoteAfter(RealSeconds(0.5), "real"));
  RunFor(1);
  // At 60 frames a second, half a second of real time takes 30 frames. At double speed, half a
  // second of game time takes 15.
  EXPECT_THAT(GetTrail(),
              ElementsAre("end@1", "unlock@1", "game@15", "unlock@15", "real@30", "unlock@30"));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAtOnceButItsCallerResumesAFrameLater) {
  actor->StartRoutine(actor->Await(actor->Do([] { Note("inner"); })));
  Step(2);
  // The inner routine is done in frame 0, before any step, and its caller still waits for frame 1.
  EXPECT_THAT(GetTrail(), ElementsAre("inner@0", "resumed@1", "unlock@1"));
}

TEST_F(RoutineTest, ARoutineThatDestroysItsHostRunsToItsNextWait) {
  actor->node().SetName("here");
  const RoutineHandle handle = actor->StartRoutine(actor->DestroyHost());
  // The routine has run as far as its first wait inside StartRoutine, and was ended there because
  // its host is going.
  EXPECT_FALSE(handle.IsRunning());
  Step(2);
  EXPECT_THAT(GetTrail(), ElementsAre("still here@0", "unlock@0"));
}

TEST_F(RoutineTest, DeactivatingTheHostEndsItsRoutinesForGood) {
  actor->StartRoutine(actor->Await(actor->NoteAfter(Seconds(1), "never")));
  actor->node().SetActive(false);
  // The host is inactive, so this never runs, not even after the host is active again.
  actor->StartRoutine(actor->Do([] { Note("dropped"); }));
  actor->node().SetActive(true);
  RunFor(2);
  // One lock belongs to the routine that waits and one to the routine it waits for.
  EXPECT_THAT(GetTrail(), ElementsAre("unlock@0", "unlock@0"));
}

TEST_F(RoutineTest, TheCallerGoesOnWhenTheObjectItAwaitsIsDestroyed) {
  const auto other = Node::Create("other")->Add<Actor>();
  actor->StartRoutine(actor->Await(other->NoteAfter(Seconds(1), "never")));
  other->node().Destroy();
  RunFor(2);
  // The first unlock is that of the lost inner routine, released as its caller goes on. The second
  // is the caller's own.
  EXPECT_THAT(GetTrail(), ElementsAre("unlock@2", "resumed@2", "unlock@2"));
}

TEST_F(RoutineTest, AnErrorEndsTheWholeChainAndReleasesItsLocks) {
  actor->StartRoutine(actor->Await(actor->Do([] { throw std::runtime_error("broken"); })));
  Step(2);
  // The error passes through the waiting caller too, which unlocks without noting "resumed".
  EXPECT_THAT(GetTrail(), ElementsAre("unlock@0"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, ATweenIsAwaitedToItsEndButNotBeyondWhatCanEnd) {
  actor->StartRoutine(actor->AwaitTween(actor->node().MoveXTo(1, 0.5f)));
  RunFor(1);
  // The tween ends in frame 30, and its waiter goes on one frame later.
  EXPECT_THAT(GetTrail(), ElementsAre("resumed@31", "unlock@31"));

  const Ref<Node> mover = Node::Create("mover");
  // Takes 10 s, far longer than the run below, so a waiter cannot be let go merely because the
  // slide has ended.
  const auto slide = [&] { return mover->MoveXTo(2, 10); };
  const std::vector<std::pair<std::string, std::function<Tween()>>> stuck{
      {"killed",
       [&] {
         const Tween tween = slide();
         After(0.5f, [tween] { tween.Kill(); });
         return tween;
       }},
      {"endless", [&] { return slide().SetLoops(kEndless); }},
      {"in an endless sequence",
       [&] {
         const Tween tween = slide();
         Sequence().Append(tween).SetLoops(kEndless);
         return tween;
       }},
      {"never made", [] { return Tween(); }},
  };
  for (const auto& [name, make] : stuck) {
    const auto waiter = Node::Create(name)->Add<Actor>();
    waiter->StartRoutine(waiter->AwaitTween(make()));
    RunFor(1);
    EXPECT_THAT(GetTrail(), testing::Contains(testing::StartsWith("resumed" + name))) << name;
  }
}

TEST_F(RoutineTest, APausedTweenKeepsItsWaiterUntilItIsResumedAndEnds) {
  const Ref<Node> mover = Node::Create("mover");
  const Tween alone = mover->MoveXTo(2, 0.5f);
  alone.SetPaused(true);
  const Tween nested = mover->MoveYTo(2, 0.5f);
  // The nested tween starts 0.5 s into the sequence and ends at 1 s.
  const Sequence sequence = Sequence().AppendInterval(0.5f).Append(nested);
  sequence.SetPaused(true);
  for (const auto& [name, tween] : {std::pair{"alone", alone}, std::pair{"nested", nested}}) {
    const auto waiter = Node::Create(name)->Add<Actor>();
    waiter->StartRoutine(waiter->AwaitTween(tween));
  }
  RunFor(2);
  EXPECT_TRUE(GetTrail().empty()) << "a paused tween let its waiter go";

  alone.SetPaused(false);
  sequence.SetPaused(false);
  // Running time now counts from here: nothing has ended at 0.4 s, the lone tween has at 0.6 s,
  // and the nested one has at 1.1 s.
  RunFor(0.4);
  EXPECT_TRUE(GetTrail().empty());
  RunFor(0.2);
  EXPECT_THAT(GetTrail(), ElementsAre(StartsWith("resumedalone"), StartsWith("unlock")));
  RunFor(0.5);
  EXPECT_THAT(GetTrail(), testing::Contains(StartsWith("resumednested")));
  EXPECT_EQ(mover->WorldPosition(), Vec3(2, 2, 0));
}

TEST_F(RoutineTest, ANewWorldStartsCleanWhateverWasRunning) {
  actor->StartRoutine(actor->NoteAfter(Seconds(1), "never"));
  actor->node().MoveTo({1, 1}, 1).SetLoops(kEndless);
  Restart();
  RunFor(2);
  EXPECT_FALSE(actor);
  // Not even the unlock of the routine left behind may turn up in the new world's trail.
  EXPECT_TRUE(GetTrail().empty());
}

}  // namespace
}  // namespace Engine
