#include "framework/helpers/task_queue_helper.h"

namespace Lumbrix {
namespace {

// An action that runs `then` the `count`-th time that it or a copy is called.
Action CountDown(std::size_t count, Action then) {
  return [left = std::make_shared<std::size_t>(count), then = std::move(then)] {
    if (--*left == 0) Call(then);
  };
}

}  // namespace

void TaskQueueHelper::AddTask(TaskQueue do_something) {
  compeleted_tasks->push_back({std::move(do_something)});
}

void TaskQueueHelper::JoinTask(TaskQueue do_something) {
  if (compeleted_tasks->empty()) compeleted_tasks->emplace_back();
  compeleted_tasks->back().push_back(std::move(do_something));
}

void TaskQueueHelper::Run(Action call_back) const {
  if (compeleted_tasks->empty()) return Call(call_back);
  const std::vector<TaskQueue> stage = std::move(compeleted_tasks->front());
  compeleted_tasks->erase(compeleted_tasks->begin());
  const Action done = CountDown(stage.size(), [queue = *this, call_back] { queue.Run(call_back); });
  for (const TaskQueue& task : stage) task(done);
}

void TaskQueueHelpers::Run(Action callback) {
  const Action done = CountDown(queues.size(), std::move(callback));
  for (const TaskQueueHelper& queue : std::exchange(queues, {})) queue.Run(done);
}

}  // namespace Lumbrix
