#pragma once

#include <array>

#include "engine/core/math.h"

namespace Engine {

// Where something sits in a box that is larger than it.
enum class Align {
  kBottomLeft,
  kBottom,
  kBottomRight,
  kLeft,
  kCenter,
  kRight,
  kTopLeft,
  kTop,
  kTopRight
};

constexpr auto EnumNames(Align) {
  return std::array{"bottom_left", "bottom",   "bottom_right", "left",     "center",
                    "right",       "top_left", "top",          "top_right"};
}

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace Engine
