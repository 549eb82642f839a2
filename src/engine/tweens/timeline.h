#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/tweens/tween.h"

namespace Engine {

// What a `Tween` handle points at: the delay, loops and callbacks that single legs and sequences
// have in common. Times are seconds from the timeline's own beginning, delay included.
class Timeline : public std::enable_shared_from_this<Timeline> {
 public:
  // Times closer than this are the same moment.
  static constexpr double kTolerance = 1e-6;

  struct Settings {
    Ease ease = Ease::kLinear;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::kRestart;
    bool unscaled = false;
    bool paused = false;
    TweenId id, target_id;
    Lifeline target;
    Event<> on_start, on_update, on_loop, on_complete;
  };

  virtual ~Timeline() = default;

  bool IsEndless() const { return settings.loops == kEndless; }
  bool IsOver() const { return finished || killed; }
  // It can never reach its end: it is endless, or it belongs to a sequence that is endless, over
  // or gone and so will never play it out. A paused one can, once it is resumed.
  bool IsStranded() const;
  // Of one loop, when endless.
  double Duration() const { return settings.delay + Length() * std::max(settings.loops, 1); }
  double Elapsed() const { return elapsed; }

  // Plays forwards to `time`, with callbacks.
  void AdvanceTo(double time);
  // Shows the moment `time` without callbacks, if the timeline has ever started.
  void Pose(double time);
  void Complete();

  virtual void Kill() { killed = true; }
  // Readies it for another loop of the sequence it is in. Start values are kept.
  virtual void Rearm();
  virtual void Release(const TweenId& target) = 0;
  virtual bool HasTarget() const { return settings.target_id.IsSet(); }
  // Whether there was something to animate and it is all gone.
  virtual bool LostTarget() const { return settings.target.IsCut(); }

  Settings settings;
  // A sequence plays it, instead of the runner.
  bool nested = false;
  std::weak_ptr<const Timeline> sequence;

 protected:
  // Of one loop.
  virtual double Length() const = 0;
  // `progress` is eased and 0 to 1 within loop number `loop`.
  virtual void Play(float progress, int loop) = 0;
  virtual void Show(float progress, int loop) = 0;
  virtual void BeginNextLoop() {}

  bool IsKilled() const { return killed; }
  bool RunsBackwards(int loop) const { return settings.loop == Loop::kYoyo && loop % 2 == 1; }

 private:
  struct Moment {
    int loop;
    double fraction;
  };
  Moment MomentAt(double time) const;
  float Eased(Moment moment) const;
  void PlayTo(double time);

  double elapsed = 0;
  int current_loop = 0;
  bool started = false;
  bool finished = false;
  bool killed = false;
  bool playing = false;
  bool completion_wanted = false;
};

}  // namespace Engine
