/*
 * Holds a weighted draw, curve sampling, integer combinatorics, an aiming rotation and list
 * parsing, as functions that keep no state between calls. Random draws from the host's generator;
 * the rest depend on their arguments alone.
 */
#include "framework/helpers/math_helper.h"

#include <cmath>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>

#include "framework/extensions/number_text.h"
#include "platform/random.h"

namespace Lumbrix {
namespace {

constexpr float kTiny = 1e-6f;

std::string_view ElementOrEmpty(const std::vector<std::string>& texts, int index) {
  return index >= 0 && index < std::ssize(texts) ? std::string_view(texts[index]) : "";
}

// An axis for a half turn of `direction`: the camera's where possible, so nothing shows its back.
Vec3 HalfTurnAxis(Vec3 direction) {
  // Takes from the z axis its part along `direction`, which must have length 1. Nothing is left
  // when `direction` is the z axis itself, hence the y axis as a substitute.
  const Vec3 axis = Vec3(0, 0, 1) - direction * direction.z;
  return glm::length(axis) > kTiny ? axis : Vec3(0, 1, 0);
}

}  // namespace

int MathHelper::Random(const std::vector<int>& ps) {
  const double total = std::accumulate(ps.begin(), ps.end(), 0.0);
  std::int64_t draw = GetHost().random().Range(0, TruncateClamped<int>(total));
  for (int i = 0; i < std::ssize(ps); ++i) {
    // With weights 60, 30, 10 a draw of 75 falls to 15, then to -15, which picks index 1. An empty
    // list skips the loop and gives 0, so callers must not index with that.
    draw -= ps[i];
    if (draw <= 0) return i;
  }
  return 0;
}

Vec3 MathHelper::Beizer(const std::vector<Vec3>& vectors, float gt) {
  // Repeated interpolation needs no factorials, which overflow beyond thirteen points.
  std::vector<Vec3> points = vectors;
  for (; points.size() > 1; points.pop_back()) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      // Overwriting in place works because the next step needs only points[i + 1] and later.
      // Values 0, 10, 20 at 0.5 become 5, 15 and then 10.
      points[i] = glm::mix(points[i], points[i + 1], gt);
    }
  }
  return points.empty() ? Vec3(0) : points.front();
}

std::vector<Vec3> MathHelper::Beizer(const std::vector<Vec3>& vectors, int number) {
  if (vectors.empty()) return {};
  std::vector<Vec3> points;
  const float step = 1.f / static_cast<float>(std::max(number, 1));
  for (float t = 0; t <= 1; t += step) points.push_back(Beizer(vectors, t));
  // Makes the curve end exactly on its last point even if rounding carries `t` past 1. When `t`
  // does reach 1 the end appears twice: `number` 2 gives four points.
  points.push_back(vectors.back());
  return points;
}

int MathHelper::Combination(int m, int n) {
  const auto divisor = static_cast<int>(std::int64_t{Factorial(m)} * Factorial(n - m));
  // The zero check prevents a division by zero once overflow has wrapped the divisor to 0.
  return divisor == 0 ? 0 : static_cast<int>(std::int64_t{Factorial(n)} / divisor);
}

int MathHelper::Factorial(int n) {
  // Unsigned, because overflow then wraps instead of being undefined. Zero and negative `n` give
  // 1.
  unsigned product = 1;
  for (; n > 1; --n) product *= n;
  return static_cast<int>(product);
}

float MathHelper::Pow(float g, int count) {
  float product = 1;
  for (; count > 0; --count) product *= g;
  return product;
}

Vec3 MathHelper::Angle(Point from, Point to, Point direction) {
  const Vec3 way = Vec3(to) - Vec3(from);
  if (glm::length(way) < kTiny || glm::length(Vec3(direction)) < kTiny) return Vec3(0);
  const Vec3 start = glm::normalize(Vec3(direction));
  const Vec3 end = glm::normalize(way);
  const Vec3 normal = glm::cross(start, end);
  // Unlike acos of the dot product, atan2 stays accurate near 0 and 180 degrees.
  const float angle = std::atan2(glm::length(normal), glm::dot(start, end));
  const Vec3 axis = glm::length(normal) > kTiny ? normal : HalfTurnAxis(start);
  return EulerAngles(glm::mat3(glm::rotate(Mat4(1), angle, axis)));
}

int MathHelper::TryParse(const std::vector<std::string>& arrays, int index, int default_vaule) {
  return ParseNumber<int>(ElementOrEmpty(arrays, index)).value_or(default_vaule);
}

bool MathHelper::TryParse(const std::vector<std::string>& arrays, int index, bool default_vaule) {
  return ParseBool(ElementOrEmpty(arrays, index)).value_or(default_vaule);
}

}  // namespace Lumbrix
