/*
 * Maps linear progress to eased progress. The basic curves are written as ease-ins, and Out and
 * InOut derive the other forms from them, while Evaluate picks the curve and pins both ends.
 */
#include "engine/tweens/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // swings out by a tenth
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Turns the curve by half a turn about its middle, so a slow start becomes a slow end.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half is the curve at half size; they meet at 0.5, as in(1) is 1.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Swings around 1 with a fading cosine: at t = 0.15 it is 1 + 2^-1.5 = 1.35. At t = 1 it is still
// about 0.0005 off, which Evaluate's end check hides.
float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t) {
  // The pieces meet at height 1: at x = 2 both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kInSine: return Sine(t);
    case Ease::kOutSine: return Out(Sine, t);
    case Ease::kInOutSine: return InOut(Sine, t);
    case Ease::kInQuad: return Quad(t);
    case Ease::kOutQuad: return Out(Quad, t);
    case Ease::kInOutQuad: return InOut(Quad, t);
    case Ease::kInCubic: return Cubic(t);
    case Ease::kOutCubic: return Out(Cubic, t);
    case Ease::kInOutCubic: return InOut(Cubic, t);
    case Ease::kOutQuart: return Out(Quart, t);
    case Ease::kInBack: return Back(t);
    case Ease::kOutBack: return Out(Back, t);
    case Ease::kOutElastic: return OutElastic(t);
    case Ease::kOutBounce: return OutBounce(t);
  }
  // clang-format on
  return t;
}

}  // namespace Engine
