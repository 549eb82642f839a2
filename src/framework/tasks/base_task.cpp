/*
 * Runs the tasks under one parent node one at a time, in child order, and works out the growing
 * wait between failed attempts.
 */
#include "framework/tasks/base_task.h"

#include <algorithm>
#include <cmath>

#include "framework/helpers/top_node.h"

namespace Lumbrix {
namespace {

constexpr double kWaitGrowth = 3;
constexpr double kBaseWaitSeconds = 12;
constexpr double kLongestWaitSeconds = 300;

}  // namespace

Ref<Node> BaseTask::FindGroup(const std::string& group) { return FindOrCreateTopNode(group); }

void BaseTask::TryRun() {
  Ref<BaseTask> next;
  for (const Ref<BaseTask>& task : node().Parent()->AllInChildren<BaseTask>()) {
    if (task->state == TaskState::kRunning) return;
    if (task->state == TaskState::kReady && !next) next = task;
  }
  if (!next) return;
  // Set before RunTask, so that a TryRun made from inside it sees a running task and returns.
  next->state = TaskState::kRunning;
  next->RunTask();
}

void BaseTask::Reload() {
  if (state != TaskState::kCompleted) return;
  state = TaskState::kReady;
  TryRun();
}

Wait BaseTask::WaitAfterFailure(int& failures) {
  // Waits run 15, 21, 39, 93 and 255 seconds, then stay at 300, where the count stops growing at
  // 5.
  const double seconds = std::pow(kWaitGrowth, failures + 1) + kBaseWaitSeconds;
  if (seconds < kLongestWaitSeconds) ++failures;
  return Seconds(std::min(seconds, kLongestWaitSeconds));
}

void BaseTask::MarkCompleted() {
  state = TaskState::kCompleted;
  delay_number = 0;
}

}  // namespace Lumbrix
