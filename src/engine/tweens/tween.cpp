/*
 * Implements the tween handles and the functions that create tweens or find them by id. A handle
 * holds only a weak pointer: each operation locks it, and does nothing or returns a neutral value
 * when the timeline is gone. New legs are handed to the world's TweenRunner, and their settings
 * are then written through the returned handle.
 */
#include "engine/tweens/tween.h"

#include "engine/core/world.h"
#include "engine/tweens/leg.h"
#include "engine/tweens/tween_runner.h"

namespace Engine {
namespace {

// Applies `change` to the settings if the timeline still exists. It returns a handle either way,
// so a chain of calls never has to check.
template <class Change>
Tween Configure(const std::weak_ptr<Timeline>& timeline, Change change) {
  if (const auto alive = timeline.lock()) change(alive->settings);
  return Tween(timeline);
}

// The member pointer picks which of the four events receives the callback.
Tween Listen(const std::weak_ptr<Timeline>& timeline, Event<> Timeline::Settings::*event,
             Action callback) {
  return Configure(timeline, [&](auto& settings) { (settings.*event).Add(std::move(callback)); });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return Configure(timeline, [&](auto& settings) { settings.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  // A negative delay counts as none, so a tween cannot begin partway through.
  return Configure(timeline, [&](auto& settings) { settings.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return Configure(timeline, [&](auto& settings) {
    // Any negative count means endless, and 0 plays once like 1.
    settings.loops = count < 0 ? kEndless : std::max(count, 1);
    settings.loop = loop;
  });
}

Tween Tween::SetUnscaled() const {
  return Configure(timeline, [](auto& settings) { settings.unscaled = true; });
}

Tween Tween::SetId(TweenId id) const {
  return Configure(timeline, [&](auto& settings) { settings.id = std::move(id); });
}

Tween Tween::SetTarget(const Object& target) const {
  return Configure(timeline, [&](auto& settings) {
    // The lifeline tells when the object is gone; the id is what the tween is matched against when
    // targets are released.
    settings.target = target.GetLifeline();
    settings.target_id = target;
  });
}

Tween Tween::OnStart(Action callback) const {
  return Listen(timeline, &Timeline::Settings::on_start, std::move(callback));
}

Tween Tween::OnUpdate(Action callback) const {
  return Listen(timeline, &Timeline::Settings::on_update, std::move(callback));
}

Tween Tween::OnLoop(Action callback) const {
  return Listen(timeline, &Timeline::Settings::on_loop, std::move(callback));
}

Tween Tween::OnComplete(Action callback) const {
  return Listen(timeline, &Timeline::Settings::on_complete, std::move(callback));
}

bool Tween::IsActive() const {
  const auto alive = timeline.lock();
  return alive && !alive->IsOver();
}

bool Tween::CanEnd() const {
  const auto alive = timeline.lock();
  // A part of a sequence also depends on its outer timelines, which IsStranded follows upwards.
  return alive && !alive->IsOver() && !alive->IsStranded();
}

float Tween::Duration() const {
  const auto alive = timeline.lock();
  return alive ? static_cast<float>(alive->Duration()) : 0;
}

void Tween::Kill() const {
  if (const auto alive = timeline.lock()) alive->Kill();
}

// When called from one of the tween's own callbacks, the jump waits until the running advance is
// done.
void Tween::Complete() const {
  if (const auto alive = timeline.lock()) alive->Complete();
}

void Tween::SetPaused(bool paused) const {
  Configure(timeline, [&](auto& settings) { settings.paused = paused; });
}

Tween MakeTween(const Object& target, float seconds, std::function<Tween::Step()> begin) {
  // The leg keeps a lifeline of its own besides the one SetTarget stores. A later SetTarget
  // replaces only the latter, so the loss of either object then stops the step.
  auto leg = std::make_shared<Leg>(seconds, target.GetLifeline(), std::move(begin));
  return PerWorld<TweenRunner>().Add(std::move(leg)).SetTarget(target);
}

Tween TweenProgress(const Object& target, float seconds, Tween::Step step) {
  // There is no start value to read, so `begin` just hands out a copy of the step.
  return MakeTween(target, seconds, [step = std::move(step)] { return step; });
}

// The leg has no `begin`, so it moves nothing, and the callback hangs on its completion. A time of
// zero or less completes at the leg's first advance, not inside this call.
Tween After(float seconds, Action callback) {
  return PerWorld<TweenRunner>()
      .Add(std::make_shared<Leg>(seconds))
      .OnComplete(std::move(callback));
}

void KillTweens(const TweenId& id) {
  for (const Tween& tween : PerWorld<TweenRunner>().Find(id)) tween.Kill();
}

void CompleteTweens(const TweenId& id) {
  // Completing one tween may run a callback that ends another in the list; completing that one
  // again does nothing.
  for (const Tween& tween : PerWorld<TweenRunner>().Find(id)) tween.Complete();
}

bool IsTweening(const TweenId& id) { return !PerWorld<TweenRunner>().Find(id).empty(); }

void ReleaseTweens(const Object& target) { PerWorld<TweenRunner>().Release(target); }

}  // namespace Engine
