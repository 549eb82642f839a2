#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/protect.h"
#include "engine/core/ref.h"
#include "engine/tweens/ease.h"

namespace Engine {

class Timeline;

enum class Loop {
  kRestart,
  kYoyo,
  kIncremental,  // each loop goes on from where the last one ended; not for sequences
};
inline constexpr int kEndless = -1;

// What tweens are tagged with and killed by: a name or an object.
class TweenId {
 public:
  TweenId() = default;
  TweenId(const char* name) : value(name) {}
  TweenId(std::string name) : value(std::move(name)) {}
  TweenId(const Object& object) : value(object.InstanceId()) {}
  TweenId(const Object* object) : TweenId(object ? TweenId(*object) : TweenId()) {}
  template <class T>
  TweenId(const Ref<T>& object) : TweenId(object.Get()) {}

  bool IsSet() const { return value.index() != 0; }
  bool operator==(const TweenId&) const = default;

 private:
  std::variant<std::monostate, std::int64_t, std::string> value;
};

// A handle to a running animation; dropping the handle does not stop it. Once the animation is
// over, or on an empty handle, every operation does nothing.
//
// A tween reads its start value when it starts, never finishes inside the call that made it, and
// keeps running on inactive nodes. When its target is destroyed it stops moving it, but its start
// and completion callbacks still run, so wrap those that use `this` in `Guard`. An endless tween
// ends with its target.
class Tween {
 public:
  // Shows the eased progress, 0 to 1.
  using Step = std::function<void(float)>;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  // Settings. Give them before the tween starts or joins a sequence.
  // The default is out-quad. A sequence's is linear, and bends its time, not its legs' own eases.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::kRestart) const;
  Tween SetUnscaled() const;  // ignores the time scale
  Tween SetId(TweenId id) const;
  Tween SetTarget(const Object& target) const;

  // Each call adds a callback; an empty one is ignored.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;  // not once the target is gone
  Tween OnLoop(Action callback) const;    // at the end of every loop
  Tween OnComplete(Action callback) const;

  bool IsActive() const;
  // Active, and able to reach its end: neither endless nor left behind by its sequence. A paused
  // one is able to, once it is resumed. A routine that awaits a tween waits as long as this holds.
  bool CanEnd() const;
  // With the delay and all loops.
  float Duration() const;

  // Stops where it is; no further callback runs.
  void Kill() const;
  // Jumps to the end, running the callbacks on the way. An endless tween is killed.
  void Complete() const;
  void SetPaused(bool paused) const;

 protected:
  friend class Sequence;

  std::weak_ptr<Timeline> timeline;
};

// The general tween: `begin` runs when it starts, reads the start values and returns the step.
// Neither is called once `target` is gone, so both may use it freely.
Tween MakeTween(const Object& target, float seconds, std::function<Tween::Step()> begin);

// Calls `step` with the eased progress.
Tween TweenProgress(const Object& target, float seconds, Tween::Step step);

// Moves any value that can be mixed, from what `get` gives at the start.
template <class Value, class Get, class Set>
Tween TweenValue(const Object& target, Get get, Set set, Value to, float seconds) {
  return MakeTween(target, seconds, [get, set, to]() -> Tween::Step {
    return [set, to, from = static_cast<Value>(get())](float t) {
      set(t == 1 ? to : Mix(from, to, t));
    };
  });
}

// A timer on game time that belongs to no component.
Tween After(float seconds, Action callback);

// These act on tweens with that id or target. Legs inside a sequence are not looked at.
void KillTweens(const TweenId& id);
void CompleteTweens(const TweenId& id);
bool IsTweening(const TweenId& id);

// Makes every running tween and leg leave the target alone, as if it were destroyed; their
// callbacks and timing stay.
void ReleaseTweens(const Object& target);

}  // namespace Engine
