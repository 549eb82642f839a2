/*
 * Drives a single step function: the first Play obtains it from `begin`, and from then on Play and
 * Show pass it progress.
 */
#include "engine/tweens/leg.h"

namespace Engine {

Leg::Leg(double seconds, Lifeline subject, std::function<Tween::Step()> begin)
    : seconds(seconds > 0 ? seconds : 0), subject(std::move(subject)), begin(std::move(begin)) {
  settings.ease = Ease::kOutQuad;
}

void Leg::Release(const TweenId& target) {
  if (settings.target_id == target) released = true;
}

bool Leg::LostTarget() const { return released || subject.IsCut() || Timeline::LostTarget(); }

void Leg::Play(float progress, int loop) {
  // Rearm leaves `step` alone, so `begin` is not run again in later loops of a sequence.
  if (begin && !step && !LostTarget()) {
    Protect("the start of a tween", [&] { step = begin(); });
    // Without a step the leg counts as released, which keeps `begin` from being tried each frame.
    released = released || !step;
  }
  Show(progress, loop);
}

void Leg::Show(float progress, int loop) {
  if (!step || IsKilled() || LostTarget()) return;
  // Loop 2 at 0.25 is shown as 2.25, beyond the end value.
  if (settings.loop == Loop::kIncremental) progress += static_cast<float>(loop);
  Protect("a tween", [&] { step(progress); });
}

}  // namespace Engine
