/*
 * Animates a round hole with two drivers: a fixed-time tween for a given place and a spring
 * routine for a target node. Both write the hole through SetRadius, so each start goes through
 * Shut first, which ends the earlier motion and drops the cut to the window.
 */
#include "flow/tutorials/circle_tutorial.h"

#include <cmath>

#include "engine/engine.h"

namespace Quindle {
namespace {

constexpr float kSmoothTime = 0.2f;
constexpr float kCloseEnough = 0.05f;
constexpr float kHighlightStartRadius = 1920;
constexpr float kHighlightTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(CircleTutorial);

void CircleTutorial::StartHightLight(Vec2 position, Vec2 size) {
  Shut();
  hole.center = position;
  SetRadius(kHighlightStartRadius);
  TweenProgress(*this, kHighlightTime, [this, goal = std::max(size.x, size.y)](float t) {
    SetRadius(Mix(kHighlightStartRadius, goal, t));
  }).SetEase(Ease::kOutSine);
}

void CircleTutorial::CloseIn(const Rect& target, float local_scale) {
  // Read before Shut clears it, so that a hole larger than the window shrinks on from its present
  // size.
  const float shown = hole.corner_radius;
  Shut();
  const float goal = glm::length(target.Size()) / 2 * local_scale;
  const Vec2 middle = target.Center();
  const Rect screen = node().LocalRect();
  const Vec2 farthest_corner = glm::max(screen.max - middle, middle - screen.min);
  // The circle, cut to the window within the reach of the rim.
  const Rect window{screen.min + RimReach(), screen.max - RimReach()};
  // Say the goal is 45 and the middle lies 20 short of the window's right edge: the box reaches 45
  // left and 20 right, so it is 65 wide and centred 12.5 left of the middle.
  const Rect box{glm::max(middle - goal, window.min), glm::min(middle + goal, window.max)};
  if (box.Size() != Vec2(2 * goal)) {
    hole.center = box.Center();
    fitted = Fitted{box.Size(), goal};
  } else {
    hole.center = middle;
  }
  SetRadius(std::max(shown, glm::length(farthest_corner)));
  smoothing = StartRoutine(SmoothTowards(goal));
}

void CircleTutorial::Shut() {
  smoothing.Stop();
  fitted.reset();
  BaseTutorial::Shut();
}

// The motion of a critically damped spring: it starts gently and never overshoots.
Routine CircleTutorial::SmoothTowards(float goal) {
  const float gap = hole.corner_radius - goal;
  float phase = 0;
  while (std::abs(hole.corner_radius - goal) > kCloseEnough) {
    co_await NextFrame();
    // The phase gains 10 a second, so after 0.2 seconds it is 2 and (1 + 2) * exp(-2), about 41%
    // of the gap, is left.
    phase += 2 * Time::Delta() / kSmoothTime;
    SetRadius(goal + gap * (1 + phase) * std::exp(-phase));
  }
  SetRadius(goal);
}

bool CircleTutorial::ClearsWindow() const {
  const Rect screen = node().LocalRect();
  const Vec2 farthest_corner = glm::max(screen.max - hole.center, hole.center - screen.min);
  return !fitted && hole.corner_radius >= glm::length(farthest_corner);
}

void CircleTutorial::SetRadius(float radius) {
  hole.size = Vec2(2 * radius);
  hole.corner_radius = radius;
  if (!fitted) return;
  // As large as the circle on its way in, and the fitted box once there.
  const float beyond = std::max(radius - fitted->goal, 0.f);
  // With a goal of 45 and a fitted box of 65 by 90, a radius of 145 is 100 beyond and gives 265 by
  // 290, with corners of 132.5.
  hole.size = glm::min(hole.size, fitted->size + Vec2(2 * beyond));
  hole.corner_radius = std::min(radius, std::min(hole.size.x, hole.size.y) / 2);
}

}  // namespace Quindle
