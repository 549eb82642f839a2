#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

// Canvas pixels, and sprite pixels, to one world unit.
inline constexpr float kPixelsPerUnit = 100;

// A position given with or without its depth; for parameters.
struct Point : Vec3 {
  constexpr Point(float x, float y, float z = 0) : Vec3(x, y, z) {}
  constexpr Point(Vec2 xy) : Vec3(xy.x, xy.y, 0) {}
  constexpr Point(Vec3 xyz) : Vec3(xyz) {}
};

// Red, green, blue and straight (not premultiplied) alpha, each 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle, y up.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Does not clamp `t`, so that eases may overshoot.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return static_cast<T>(from + (to - from) * t);
}

constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

// Never leaves the range between `from` and `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

// The same angle in degrees, above -180 and up to 180.
float WrapAngle(float degrees);
Vec3 WrapAngles(Vec3 degrees);

// Euler angles are degrees, applied about z, then x, then y. Positive z turns anticlockwise.
glm::mat3 RotationMatrix(Vec3 euler);
Vec3 EulerAngles(const glm::mat3& rotation);

}  // namespace Engine
