/*
 * Turns Euler angles in degrees into rotation matrices and back, and wraps angles.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Engine {

float WrapAngle(float degrees) {
  if (degrees > -180 && degrees <= 180) return degrees;
  // Takes off the nearest multiple of 360: 270 becomes -90. 540 lies halfway and becomes -180,
  // which the next line turns into 180.
  const float wrapped = std::remainder(degrees, 360.f);
  return wrapped == -180 ? 180 : wrapped;
}

Vec3 WrapAngles(Vec3 degrees) {
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

glm::mat3 RotationMatrix(Vec3 euler) {
  if (euler == Vec3(0)) return glm::mat3(1);
  const Vec3 radians = glm::radians(euler);
  const float cz = std::cos(radians.z), sz = std::sin(radians.z);
  const glm::mat3 about_z(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
  if (euler.x == 0 && euler.y == 0) return about_z;
  const float cx = std::cos(radians.x), sx = std::sin(radians.x);
  const float cy = std::cos(radians.y), sy = std::sin(radians.y);
  const glm::mat3 about_x(1, 0, 0, 0, cx, sx, 0, -sx, cx);
  const glm::mat3 about_y(cy, 0, -sy, 0, 1, 0, sy, 0, cy);
  // The rightmost factor acts first: z, then x, then y.
  return about_y * about_x * about_z;
}

Vec3 EulerAngles(const glm::mat3& rotation) {
  constexpr float kEdgeOn = 0.99999f;
  // Rounding can push the entry just past 1, where asin has no result.
  const float sin_x = std::clamp(-rotation[2][1], -1.f, 1.f);
  Vec3 radians(std::asin(sin_x), 0, 0);
  // Near the limit cos x is almost 0, and so are the entries both atan2 calls read.
  if (std::abs(sin_x) < kEdgeOn) {
    radians.y = std::atan2(rotation[2][0], rotation[2][2]);
    radians.z = std::atan2(rotation[0][1], rotation[1][1]);
  } else {
    // Edge on, y and z turn about the same axis; z takes all of it.
    radians.z = std::atan2(-rotation[1][0], rotation[0][0]);
  }
  return WrapAngles(glm::degrees(radians));
}

}  // namespace Engine
