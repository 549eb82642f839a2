/*
 * Tests and cuts vertices against a convex shape, one edge at a time, and builds such shapes from
 * loose points. Winding finds which way the corners run and Depth corrects for it, so Contains and
 * Cut take shapes of either direction. Both rely on convexity: inside means on the inner side of
 * every edge.
 */
#include "engine/draw/clipping.h"

namespace Engine::Clipping {
namespace {

// 1 for anticlockwise, -1 for clockwise, and 0 for a shape without area.
float Winding(const Polygon& shape) {
  float area = 0;
  for (size_t i = 2; i < shape.size(); ++i) {
    // Sums a fan of triangles from corner 0; fewer than three corners leave 0.
    area += Cross(shape[i - 1] - shape[0], shape[i] - shape[0]);
  }
  return glm::sign(area);
}

// Positive on the inner side of the edge that starts at `corner`.
float Depth(const Polygon& shape, size_t corner, float winding, Vec2 point) {
  const Vec2 edge = shape[(corner + 1) % shape.size()] - shape[corner];
  return winding * Cross(edge, point - shape[corner]);
}

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

bool Contains(const Polygon& shape, std::span<const MeshVertex> vertices) {
  const float winding = Winding(shape);
  for (size_t corner = 0; corner < shape.size(); ++corner) {
    for (const MeshVertex& vertex : vertices) {
      if (Depth(shape, corner, winding, vertex.position) < 0) return false;
    }
  }
  // Without area every depth is 0 and passes the test above, so such a shape is refused here.
  return winding != 0;
}

void Cut(std::vector<MeshVertex>& piece, const Polygon& shape) {
  const float winding = Winding(shape);
  if (winding == 0) piece.clear();
  std::vector<MeshVertex> kept;
  for (size_t corner = 0; corner < shape.size() && !piece.empty(); ++corner) {
    kept.clear();
    for (size_t i = 0; i < piece.size(); ++i) {
      const MeshVertex& from = piece[i];
      const MeshVertex& to = piece[(i + 1) % piece.size()];
      const float from_depth = Depth(shape, corner, winding, from.position);
      const float to_depth = Depth(shape, corner, winding, to.position);
      if (from_depth >= 0) kept.push_back(from);
      // Only strictly opposite signs add a crossing; a vertex on the edge is already kept above.
      // Depths 3 and -1 cross at 3 / 4.
      if (from_depth * to_depth < 0) {
        kept.push_back(Between(from, to, from_depth / (from_depth - to_depth)));
      }
    }
    piece.swap(kept);
  }
}

Polygon ConvexHull(std::vector<Vec2> points) {
  if (points.size() < 3) return {};
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Polygon hull;
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      // Drops right turns, straight runs and duplicates, which leaves an anticlockwise hull.
      // Points all on one line end as two corners, a shape without area.
      while (hull.size() >= start + 2 &&
             Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();  // it opens the other half
    std::ranges::reverse(points);
  }
  return hull;
}

}  // namespace Engine::Clipping
