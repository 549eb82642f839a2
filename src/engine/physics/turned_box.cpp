#include "engine/physics/turned_box.h"

#include <cmath>

namespace Engine {
namespace {

// A hundredth of a pixel: more than rounding can add, less than anyone could mean.
constexpr float kTolerance = 1e-4f;

}  // namespace

TurnedBox::TurnedBox(Vec2 center, Vec2 half_extents, float degrees)
    : center(center),
      half_extents(glm::abs(half_extents)),
      right(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) {}

float TurnedBox::Reach(Vec2 direction) const {
  return half_extents.x * std::abs(glm::dot(right, direction)) +
         half_extents.y * std::abs(glm::dot(Up(), direction));
}

bool TurnedBox::Contains(Vec2 point) const {
  return std::abs(glm::dot(point - center, right)) <= half_extents.x + kTolerance &&
         std::abs(glm::dot(point - center, Up())) <= half_extents.y + kTolerance;
}

bool TurnedBox::Overlaps(const TurnedBox& other) const {
  // Two rectangles are apart exactly when there is a gap along one of their four sides.
  for (const Vec2 side : {right, Up(), other.right, other.Up()}) {
    const float distance = std::abs(glm::dot(other.center - center, side));
    if (distance >= Reach(side) + other.Reach(side) - kTolerance) return false;
  }
  return true;
}

}  // namespace Engine
