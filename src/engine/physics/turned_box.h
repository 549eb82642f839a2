#pragma once

#include "engine/core/math.h"

namespace Engine {

// A rectangle in the plane, turned about its centre.
class TurnedBox {
 public:
  // `degrees` turns it anticlockwise.
  TurnedBox(Vec2 center, Vec2 half_extents, float degrees = 0);

  // The edge counts as inside.
  bool Contains(Vec2 point) const;
  // Boxes that only touch, such as cards laid edge to edge, do not overlap.
  bool Overlaps(const TurnedBox& other) const;

 private:
  Vec2 Up() const { return {-right.y, right.x}; }
  // How far the box extends from its centre in a direction.
  float Reach(Vec2 direction) const;

  Vec2 center;
  Vec2 half_extents;
  Vec2 right;
};

}  // namespace Engine
