#pragma once

#include <string>

#include "engine/core/scene_tree.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

enum class TaskState { kReady, kRunning, kCompleted };

// A piece of work on a node of its own, under a group's node. The tasks of a group run one at a
// time, in the order they were made, from the frame after. Destroying its node ends a task.
class BaseTask : public Component {
 public:
  // The group's node, made on first use.
  static Ref<Node> FindGroup(const std::string& group);

  TaskState State() const { return state; }
  // What the task fetches.
  const std::string& TaskId() const { return task_id; }

  // Starts the first waiting task of the group, unless one is running.
  void TryRun();
  // Queues a completed task again.
  void Reload();

  // The wait after one more failure in a row: 15, 21, 39, 93, 255 and from then on 300 seconds.
  Wait GetWaitForSeconds() { return WaitAfterFailure(delay_number); }
  // The same for whoever counts their own failures.
  static Wait WaitAfterFailure(int& failures);

 protected:
  template <class Task>
  static Ref<Task> Enqueue(std::string name, const std::string& group, std::string id) {
    const Ref<Task> task = Node::Create(std::move(name), FindGroup(group))->Add<Task>();
    task->task_id = std::move(id);
    return task;
  }

  // The live task of that kind and id below `place`, or null.
  template <class Task>
  static Ref<Task> FindTask(std::string_view id, const Node& place = RootNode()) {
    for (const Ref<Task>& task : place.AllInChildren<Task>()) {
      if (task->task_id == id) return task;
    }
    return nullptr;
  }

  // Called when the task's turn has come; it is running by then.
  virtual void RunTask() {}
  void MarkCompleted();

 private:
  void OnStart() override { TryRun(); }
  // A task that is ended half way must not hold up its group.
  void OnDestroy() override { TryRun(); }

  TaskState state = TaskState::kReady;
  std::string task_id;
  int delay_number = 0;
};

}  // namespace Lumbrix
