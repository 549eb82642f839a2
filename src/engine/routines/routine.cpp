#include "engine/routines/routine.h"

#include "engine/core/protect.h"
#include "engine/routines/routine_task.h"
#include "engine/tweens/tween.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
  const auto alive = task.lock();
  return alive && !alive->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto alive = task.lock()) alive->Stop();
}

void Routine::promise_type::unhandled_exception() {
  task->Stop();
  Protect("a routine", [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  task->WaitFor(std::move(wait));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  task->Push(std::move(inner));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

std::suspend_always Routine::promise_type::await_transform(const Tween& tween) {
  // A tween that can never end would keep its routine, and whatever that holds, for good. A paused
  // one is waited for: whoever paused it means to resume it.
  return await_transform(Until([tween] { return !tween.CanEnd(); }));
}

}  // namespace Engine
