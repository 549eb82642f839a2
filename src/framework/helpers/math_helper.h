#pragma once

#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {

// A weighted pick, Bézier curves and small number helpers.
class MathHelper {
 public:
  // A random index by weight. The first index has one chance more than its weight and the last one
  // less (60, 30, 10 come up 61, 30 and 9 times in 100); the prize tables are tuned to that.
  static int Random(const std::vector<int>& ps);

  // The point at `gt`, from 0 to 1, of the curve with these control points.
  static Vec3 Beizer(const std::vector<Vec3>& vectors, float gt);
  // The points at steps of 1 / `number` from the start, then the last control point.
  static std::vector<Vec3> Beizer(const std::vector<Vec3>& vectors, int number);
  static std::vector<Vec3> CosCurve(const std::vector<Vec3>& /*origin_points*/) { return {}; }

  // The ways to choose `m` of `n`. Both are exact up to 12.
  static int Combination(int m, int n);
  static int Factorial(int n);
  static float Pow(float g, int count);

  // The Euler angles that turn `direction` to point from `from` to `to`.
  static Vec3 Angle(Point from, Point to, Point direction);

  // The element at `index`, or the default when it is missing or malformed.
  static int TryParse(const std::vector<std::string>& arrays, int index, int default_vaule);
  static bool TryParse(const std::vector<std::string>& arrays, int index, bool default_vaule);
};

}  // namespace Lumbrix
