#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/routines/routine.h"

namespace Engine {

// One started routine together with the routines it is awaiting, innermost last.
class RoutineTask {
 public:
  explicit RoutineTask(Routine routine) { Push(std::move(routine)); }
  RoutineTask(const RoutineTask&) = delete;
  RoutineTask& operator=(const RoutineTask&) = delete;
  ~RoutineTask() { Unwind(0); }

  bool IsOver() const { return stopped || calls.empty(); }

  // Runs until the next wait.
  void Run();
  // Runs on if the wait has ended.
  void Poll(bool end_of_frame);
  void Stop();

  void Push(Routine routine);
  void WaitFor(Wait next);

 private:
  struct Invocation {
    Routine routine;
    std::int64_t first_frame;
  };

  bool WaitHasEnded(bool end_of_frame);
  void AbandonOrphans();
  // Ends the calls from `depth` inwards and lets their caller go on.
  void ReturnFrom(size_t depth);
  void Unwind(size_t depth);

  std::vector<Invocation> calls;
  std::optional<Wait> wait;
  std::int64_t wait_frame = 0;
  double due = 0;
  bool executing = false;
  bool stopped = false;
};

}  // namespace Engine
