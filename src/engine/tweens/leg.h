#pragma once

#include "engine/tweens/timeline.h"

namespace Engine {

// A timeline that moves one value of one object, or, without an object, only lets time pass.
class Leg final : public Timeline {
 public:
  explicit Leg(double seconds, Lifeline subject = {}, std::function<Tween::Step()> begin = {});

  void Release(const TweenId& target) override;
  bool LostTarget() const override;

 private:
  double Length() const override { return seconds; }
  void Play(float progress, int loop) override;
  void Show(float progress, int loop) override;

  double seconds;
  Lifeline subject;
  std::function<Tween::Step()> begin;
  Tween::Step step;
  bool released = false;
};

}  // namespace Engine
