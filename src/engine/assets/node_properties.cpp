/*
 * Sets a node's own properties from template values. ReadNodeProperty picks the setter by key, and
 * the helpers before it turn the accepted forms, such as a name, one number or a list, into
 * vectors and rectangles. Each call applies its property at once, so the caller decides their
 * order.
 */
#include "engine/assets/node_properties.h"

#include <array>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

// The nine points of a rectangle row by row from the bottom, then the ways to stretch.
constexpr std::array kAnchorNames{"bottom_left", "bottom",         "bottom_right", "left",
                                  "center",      "right",          "top_left",     "top",
                                  "top_right",   "stretch",        "stretch_x",    "stretch_y",
                                  "stretch_top", "stretch_bottom", "stretch_left", "stretch_right"};
// The names before this index are points and may also serve as pivots; those from it on match
// kStretches entry by entry, so both tables must keep the same order.
constexpr size_t kPointCount = 9;
constexpr std::array<Rect, 7> kStretches{{{{0, 0}, {1, 1}},
                                          {{0, 0.5f}, {1, 0.5f}},
                                          {{0.5f, 0}, {0.5f, 1}},
                                          {{0, 1}, {1, 1}},
                                          {{0, 0}, {1, 0}},
                                          {{0, 0}, {0, 1}},
                                          {{1, 0}, {1, 1}}}};

template <class T>
T As(const FieldValue& value) {
  T result;
  ReadField(value, result);
  return result;
}

// The column is index % 3 and the row index / 3, in halves: "right" is 5, so column 2 and row 1
// give (1, 0.5).
Vec2 PointAt(size_t index) { return Vec2(index % 3, index / 3) * 0.5f; }

Vec2 AsPivot(const FieldValue& value) {
  if (!value.IsString()) return As<Vec2>(value);
  return PointAt(value.AsChoice(std::span(kAnchorNames).first(kPointCount)));
}

Rect AsAnchors(const FieldValue& value) {
  if (!value.IsString()) {
    const auto numbers = value.AsFloats(4, 4);
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  }
  const size_t index = value.AsChoice(kAnchorNames);
  // A point puts both anchor corners in one place. "stretch_x" is index 10, so it takes
  // kStretches[1].
  return index < kPointCount ? Rect{PointAt(index), PointAt(index)}
                             : kStretches[index - kPointCount];
}

Vec3 AsScale(const FieldValue& value) {
  if (value.IsNumber()) return Vec3(value.AsNumber());
  const auto numbers = value.AsFloats(2, 3);
  // An omitted z is 1 here, where ReadField for Vec3 would give 0 and flatten the node.
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1};
}

void SetPosition(Node& node, Vec3 position) {
  node.SetLocalPosition(position);  // for its depth
  node.SetAnchoredPosition(position);
}

void SetMargins(Node& node, glm::vec4 left_top_right_bottom) {
  // Margins 10, 20, 30, 40 give low (10, 40) and high (30, 20). The size delta is then (-40, -60),
  // and with a pivot of (0.5, 0.5) the position is (10 - 20, 40 - 30) = (-10, 10).
  const Vec2 low(left_top_right_bottom[0], left_top_right_bottom[3]);
  const Vec2 high(left_top_right_bottom[2], left_top_right_bottom[1]);
  node.SetAnchors(Vec2(0), Vec2(1));
  node.SetSizeDelta(-low - high);
  node.SetAnchoredPosition(low - (low + high) * node.Pivot());
}

}  // namespace

void ReadNodeProperty(std::string_view key, const FieldValue& value, Node& node) {
  if (key == "name") return node.SetName(value.AsString());
  if (key == "position") return SetPosition(node, As<Vec3>(value));
  if (key == "size") return node.SetSizeDelta(As<Vec2>(value));
  if (key == "scale") return node.SetLocalScale(AsScale(value));
  if (key == "pivot") return node.SetPivot(AsPivot(value));
  if (key == "margins") return SetMargins(node, As<glm::vec4>(value));
  if (key == "active") return node.SetActive(value.AsBool());
  if (key == "one_sided") return node.SetOneSided(value.AsBool());
  if (key == "rotation") {
    // A single number turns the node about z alone.
    return node.SetLocalRotation(value.IsNumber() ? Vec3(0, 0, value.AsNumber()) : As<Vec3>(value));
  }
  if (key != "anchor") throw AssetError("unknown property");
  const Rect anchors = AsAnchors(value);
  node.SetAnchors(anchors.min, anchors.max);
}

}  // namespace Engine
