#include "engine/routines/routine_task.h"

#include "engine/core/game_time.h"
#include "engine/core/protect.h"

namespace Engine {
namespace {

// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double kTolerance = 1e-5;

}  // namespace

void RoutineTask::Run() {
  executing = true;
  while (!IsOver() && !wait) {
    const size_t depth = calls.size() - 1;
    const Routine::Handle innermost = calls[depth].routine.handle;
    const bool orphaned = innermost.promise().self.IsCut();
    if (!orphaned) innermost.resume();
    if (orphaned || innermost.done()) ReturnFrom(depth);
  }
  executing = false;
  if (stopped) Unwind(0);
}

void RoutineTask::Poll(bool end_of_frame) {
  if (!end_of_frame) AbandonOrphans();
  if (IsOver() || (wait && !WaitHasEnded(end_of_frame))) return;
  wait.reset();
  Run();
}

void RoutineTask::Stop() {
  if (std::exchange(stopped, true)) return;
  if (!executing) Unwind(0);
}

void RoutineTask::Push(Routine routine) {
  routine.handle.promise().task = this;
  calls.push_back({std::move(routine), Time::Frame()});
}

void RoutineTask::WaitFor(Wait next) {
  wait_frame = Time::Frame();
  due = next.seconds + (next.kind == Wait::Kind::kRealTime ? Time::RealNow() : Time::Now());
  wait = std::move(next);
}

bool RoutineTask::WaitHasEnded(bool end_of_frame) {
  if (wait->kind == Wait::Kind::kEndOfFrame) return end_of_frame;
  if (end_of_frame || Time::Frame() == wait_frame) return false;
  if (wait->kind == Wait::Kind::kGameTime) return Time::Now() + kTolerance >= due;
  if (wait->kind == Wait::Kind::kRealTime) return Time::RealNow() + kTolerance >= due;

  // The condition is the routine's own code: it may read its locals, stop it or throw.
  std::optional<bool> met;
  executing = true;
  Protect("a routine's condition", [&] { met = wait->condition(); });
  if (!met) stopped = true;
  executing = false;
  return stopped || *met;
}

void RoutineTask::AbandonOrphans() {
  for (size_t depth = 0; depth < calls.size(); ++depth) {
    if (calls[depth].routine.handle.promise().self.IsCut()) return ReturnFrom(depth);
  }
}

void RoutineTask::ReturnFrom(size_t depth) {
  const bool same_frame = calls[depth].first_frame == Time::Frame();
  Unwind(depth);
  if (same_frame && !calls.empty()) WaitFor(NextFrame());
}

void RoutineTask::Unwind(size_t depth) {
  wait.reset();
  while (calls.size() > depth) {
    // Off the list before its locals are destroyed, since they may stop this task.
    const Routine ending = std::move(calls.back().routine);
    calls.pop_back();
  }
}

}  // namespace Engine
