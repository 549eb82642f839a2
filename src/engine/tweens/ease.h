#pragma once

#include <array>

namespace Engine {

enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kOutQuart,
  kInBack,
  kOutBack,
  kOutElastic,
  kOutBounce,
};

// The names that data files use.
constexpr auto EnumNames(Ease) {
  return std::array{"linear",    "in_sine",     "out_sine", "in_out_sine", "in_quad",
                    "out_quad",  "in_out_quad", "in_cubic", "out_cubic",   "in_out_cubic",
                    "out_quart", "in_back",     "out_back", "out_elastic", "out_bounce"};
}

// Exactly 0 at t = 0 and exactly 1 at t = 1.
float Evaluate(Ease ease, float t);

}  // namespace Engine
