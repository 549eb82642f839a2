#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace Engine {

class RoutineTask;
class Tween;

// What a routine waits for. Made by the functions at the end of this file.
struct Wait {
  enum class Kind { kGameTime, kRealTime, kCondition, kEndOfFrame };

  Kind kind = Kind::kGameTime;
  double seconds = 0;
  std::function<bool()> condition;
};

// A started routine. An empty handle counts as finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // A routine that stops itself carries on to its next wait and ends there.
  void Stop() const;

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

  std::weak_ptr<RoutineTask> task;
};

// The result type of a coroutine that waits and resumes in the frame loop. It does nothing until
// it is given to `Component::StartRoutine` or awaited by another routine.
//
// A routine can await a `Wait`, a `Tween`, a `RoutineHandle`, or another `Routine`, which then runs
// at once on the same host. A tween is awaited until it is over, also through a pause, but not
// when it can never end: it, or its sequence, is endless. Except for the end of the frame, every
// wait lasts until the next frame at least. A member routine of an `Object` is never resumed once
// that object is gone; whoever awaits it goes on. When a routine is ended its locals are destroyed,
// so locks release themselves.
//
// Take parameters by value, and never write a routine as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    promise_type() = default;
    template <std::derived_from<Object> Self, class... Args>
    promise_type(Self& object, Args&...) : self(object.GetLifeline()) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);
    std::suspend_always await_transform(const RoutineHandle& other);
    std::suspend_always await_transform(const Tween& tween);

   private:
    friend class RoutineTask;
    Lifeline self;
    RoutineTask* task = nullptr;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class RoutineTask;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {Wait::Kind::kGameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::kRealTime, seconds}; }
// After this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }
// The condition is asked once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::kCondition, 0, std::move(condition)};
}

}  // namespace Engine
