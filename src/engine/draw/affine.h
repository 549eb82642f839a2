#pragma once

#include "engine/core/math.h"

namespace Engine {

// A map of the plane. The camera is orthographic, so this is all that drawing keeps of a node's
// matrix, which converts to it implicitly.
struct Affine {
  Affine() = default;
  Affine(Vec2 x_axis, Vec2 y_axis, Vec2 origin) : x_axis(x_axis), y_axis(y_axis), origin(origin) {}
  Affine(const glm::mat4& matrix) : x_axis(matrix[0]), y_axis(matrix[1]), origin(matrix[3]) {}

  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Vec2 Direction(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
  }

  // The stretch along the more stretched axis.
  float Scale() const { return std::max(glm::length(x_axis), glm::length(y_axis)); }

  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};
};

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace Engine
