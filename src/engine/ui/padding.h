#pragma once

#include "engine/core/math.h"

namespace Engine {

class FieldValue;

// Space kept free inside a rectangle's edges. Templates give one number, or all four in this order.
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& outer) const {
    return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)};
  }
};

void ReadField(const FieldValue& value, Padding& out);

}  // namespace Engine
