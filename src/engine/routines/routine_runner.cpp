/*
 * Keeps started routines in a list and passes each frame's polls and stops on to them, dropping
 * those that are over.
 */
#include "engine/routines/routine_runner.h"

#include "engine/routines/routine_task.h"

namespace Engine {

RoutineHandle RoutineRunner::Add(Routine routine) {
  return RoutineHandle(tasks.emplace_back(std::make_shared<RoutineTask>(std::move(routine))));
}

void RoutineRunner::Begin(const RoutineHandle& handle) { handle.task.lock()->Run(); }

void RoutineRunner::StopAll() {
  for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->Stop();
  tasks.clear();
}

void RoutineRunner::Poll(bool end_of_frame) {
  // Routines started meanwhile have had their turn already.
  const size_t count = tasks.size();
  // A resumed routine may add others; an index outlasts the vector's growth where an iterator
  // would not.
  for (size_t i = 0; i < count; ++i) tasks[i]->Poll(end_of_frame);
  std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace Engine
