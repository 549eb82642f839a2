#include "platform/common/triangle_splitting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Platform {
namespace {

// Bounds the work for a triangle that reaches absurdly far off the screen.
constexpr int kDeepest = 14;

using Triangle = std::array<Vertex, 3>;

float Distance(const Vertex& a, const Vertex& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vertex Middle(const Vertex& a, const Vertex& b) {
  using std::midpoint;
  const Rgba color{midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g),
                   midpoint(a.color.b, b.color.b), midpoint(a.color.a, b.color.a)};
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, color, (a.u + b.u) / 2, (a.v + b.v) / 2};
}

// Halves the longest side first, so that neighbours cut the side they share at the same places.
void Split(Triangle corners, float longest_side, int depth, std::vector<Vertex>& out) {
  auto& [a, b, c] = corners;
  if (Distance(b, c) > Distance(a, b)) std::swap(a, c);
  if (Distance(a, c) > Distance(a, b)) std::swap(b, c);
  if (Distance(a, b) <= longest_side) {
    out.insert(out.end(), corners.begin(), corners.end());
  } else if (depth < kDeepest) {
    Split({a, Middle(a, b), c}, longest_side, depth + 1, out);
    Split({Middle(a, b), b, c}, longest_side, depth + 1, out);
  }
}

}  // namespace

std::vector<Vertex> SplitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                   float longest_side) {
  std::vector<Vertex> out;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Triangle corners{vertices[indices[i]], vertices[indices[i + 1]],
                           vertices[indices[i + 2]]};
    Split(corners, longest_side, 0, out);
  }
  return out;
}

}  // namespace Platform
