/*
 * Places a node's rectangle in the world or in another node's space by mapping its corners and
 * centre, and tests a world point by mapping it back.
 */
#include "engine/ui/rectangles.h"

#include "engine/core/node.h"
#include "engine/draw/affine.h"

namespace Engine {

bool RectContains(const Node& node, Vec2 world_point) {
  const Affine to_world = node.WorldMatrix();
  const float area = Cross(to_world.x_axis, to_world.y_axis);
  if (area == 0 || node.Size().x <= 0 || node.Size().y <= 0) return false;
  const Vec2 offset = world_point - to_world.origin;
  // Cramer's rule undoes the matrix, so a zero area has to be turned away first. With axes (2, 0)
  // and (0, 4) the area is 8, and an offset of (2, 2) becomes (1, 0.5).
  return node.LocalRect().Contains(
      Vec2(Cross(offset, to_world.y_axis), Cross(to_world.x_axis, offset)) / area);
}

std::array<Vec3, 4> WorldCorners(const Node& node) {
  const auto [min, max] = node.LocalRect();
  return {node.LocalToWorld(min), node.LocalToWorld({min.x, max.y}), node.LocalToWorld(max),
          node.LocalToWorld({max.x, min.y})};
}

Vec3 WorldCenter(const Node& node) { return node.LocalToWorld(node.LocalRect().Center()); }

Rect BoundsIn(const Node& node, const Node& space) {
  const Vec2 center = space.WorldToLocal(WorldCenter(node));
  // The centre lies inside the final box, so starting from it never widens the result.
  Rect bounds{center, center};
  for (const Vec3& corner : WorldCorners(node)) {
    const Vec2 point = space.WorldToLocal(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

}  // namespace Engine
