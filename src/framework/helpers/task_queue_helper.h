#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Work that calls `done` exactly once, when it has finished.
using TaskQueue = std::function<void(Action done)>;

// Runs tasks in stages: the stages one after the other, the tasks of a stage side by side. Copies
// share one queue, which lives for as long as a task is still running.
class TaskQueueHelper {
 public:
  // As a stage of its own.
  void AddTask(TaskQueue do_something);
  // Beside the tasks of the last stage.
  void JoinTask(TaskQueue do_something);
  // Calls back after the last stage; at once when there is none.
  void Run(Action call_back) const;

 private:
  using Stages = std::vector<std::vector<TaskQueue>>;
  std::shared_ptr<Stages> compeleted_tasks = std::make_shared<Stages>();
};

// Several queues that run side by side.
class TaskQueueHelpers {
 public:
  void AddTaskQueueHelper(TaskQueueHelper helper) { queues.push_back(std::move(helper)); }
  // Throws when there is none.
  TaskQueueHelper& GetLast() { return queues.at(queues.size() - 1); }
  // Calls back when the last queue has finished; never when there is none.
  void Run(Action callback);

 private:
  std::vector<TaskQueueHelper> queues;
};

}  // namespace Lumbrix
