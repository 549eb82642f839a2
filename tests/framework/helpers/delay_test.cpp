/*
 * Checks when delayed callbacks run by letting each one add a character to a shared string, so a
 * single comparison covers what ran and in which order. RunFor plays frames, while advancing the
 * host clock alone lets time pass without them. The queue test keeps the finishing callbacks
 * itself and so decides when a task ends.
 */
#include "framework/helpers/delay_behaviour.h"
#include "framework/helpers/my_delay_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/helpers/task_queue_helper.h"
#include "support/engine_test.h"

namespace Lumbrix {
namespace {

class DelayTest : public EngineTest {
 protected:
  Action Note(char mark) {
    return [this, mark] { heard += mark; };
  }

  std::string heard;
};

TEST_F(DelayTest, DelayedCallsEndWithTheirNode) {
  const auto behaviour = Node::Create("clock")->Add<DelayBehaviour>();
  behaviour->DelayDo(Note('a'));
  behaviour->DelayDo(Seconds(1.5), Note('b'));
  behaviour->DelayDo(Seconds(3), Note('x'));
  behaviour->LoopDelayDo(Note('.'));
  EXPECT_EQ(heard, "");
  RunFor(2.5);
  // By now a, the loop twice and b have run. Deactivating the node drops x, due at 3 seconds, and
  // the loop with it; y, asked for while inactive, is not kept for later either.
  behaviour->node().SetActive(false);
  behaviour->DelayDo(Note('y'));
  behaviour->node().SetActive(true);
  RunFor(2);
  EXPECT_EQ(heard, "a.b.");
}

TEST_F(DelayTest, GameClockIgnoresTheDeviceClockAndFollowsItsOffset) {
  host.clock().SetUtcOffset(TimeSpan::FromHours(2));
  const DateTime start = MySystemHelper::Now();
  // Moving the device clock an hour ahead must not show in game time; only the 400 days and the
  // elapsed quarter second may.
  host.clock().SetNow(start.AddHours(1));
  MySystemHelper::AdjustServerTime(TimeSpan::FromDays(400));
  host.clock().Advance(0.25);
  EXPECT_EQ(MySystemHelper::Now(), start.AddDays(400).AddSeconds(0.25));
  EXPECT_EQ(MySystemHelper::Now() - MySystemHelper::UtcNow(), TimeSpan::FromHours(2));
}

TEST_F(DelayTest, NamedCallIsReplacedRunsAfterTimeAwayAndCanAskAgain) {
  MyDelayHelper::DelayRunning("match", 1, Note('x'));
  MyDelayHelper::DelayRunning("match", 600, [this] {
    heard += 'a';
    // The name is taken again from inside its own callback, so the helper must not clear the entry
    // after the callback returns, or b would be lost.
    MyDelayHelper::DelayRunning("match", 1, Note('b'));
  });
  RunFor(2);
  host.clock().Advance(600);
  Step();
  EXPECT_EQ(heard, "a");
  RunFor(3);
  EXPECT_EQ(heard, "ab");
}

TEST_F(DelayTest, StagesRunInTurnAndQueuesSideBySide) {
  std::map<char, Action> finish;
  const auto task = [&](char name) -> TaskQueue {
    return [&, name](Action done) {
      heard += name;
      finish[name] = std::move(done);
    };
  };
  TaskQueueHelpers queues;
  queues.AddTaskQueueHelper({});
  queues.GetLast().JoinTask(task('a'));
  queues.GetLast().JoinTask(task('b'));
  queues.GetLast().AddTask(task('c'));
  queues.AddTaskQueueHelper({});
  queues.GetLast().AddTask(task('d'));
  queues.Run(Note('!'));
  // Tasks a and b share a stage, so c has to wait for both even though b ends first. Task d
  // belongs to the second queue and starts at once, and the final mark needs both queues done.
  for (const char name : std::string("bacd")) {
    heard += '-';
    finish.at(name)();
  }
  EXPECT_EQ(heard, "abd--c--!");
}

}  // namespace
}  // namespace Lumbrix
