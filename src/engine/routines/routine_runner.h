#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace Engine {

// Owns the started routines and resumes them, oldest first.
class RoutineRunner {
 public:
  RoutineHandle Add(Routine routine);
  // Runs a routine that was just added up to its first wait.
  void Begin(const RoutineHandle& handle);

  void Resume() { Poll(false); }
  void ResumeAtEndOfFrame() { Poll(true); }
  void StopAll();
  size_t Count() const { return tasks.size(); }

 private:
  void Poll(bool end_of_frame);

  std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace Engine
