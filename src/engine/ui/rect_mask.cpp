/*
 * Clips what is drawn under a node to its padded rectangle. A plain rectangle goes to the scope
 * with its matrix; one with a corner radius becomes a polygon, built in local space and already
 * mapped to the world.
 */
#include "engine/ui/rect_mask.h"

#include "engine/draw/draw_scope.h"
#include "engine/engine.h"

namespace Engine {
namespace {

constexpr int kStepsPerCorner = 10;

Polygon RoundedShape(const Rect& area, float radius, const Affine& to_world) {
  constexpr float kSmallestSide = 0.01f;  // a convex shape may not repeat a corner
  const Vec2 half = area.Size() * 0.5f;
  // Held just under half the shorter side, since at exactly half two neighbouring arcs would share
  // a centre and repeat a point. A radius of 50 on a 100 by 40 area becomes 19.99.
  radius = std::min(radius, std::min(half.x, half.y) - kSmallestSide);
  Polygon shape;
  float start = 0;
  for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 center = area.Center() + side * (half - radius);
    // Both ends of the quarter turn are included, which gives 11 points a corner and 44 in all.
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float angle = glm::radians(start + 90.f * step / kStepsPerCorner);
      shape.push_back(to_world(center + radius * Vec2(std::cos(angle), std::sin(angle))));
    }
    start += 90;
  }
  return shape;
}

}  // namespace

REGISTER_COMPONENT(RectMask);

void RectMask::Bind(Fields& fields) { fields("padding", padding)("corner_radius", corner_radius); }

void RectMask::Enclose(DrawScope& scope) {
  const Rect area = padding.Inside(node().LocalRect());
  if (corner_radius > 0) {
    scope.ClipTo(RoundedShape(area, corner_radius, node().WorldMatrix()));
  } else {
    scope.ClipTo(area, node().WorldMatrix());
  }
}

}  // namespace Engine
