/*
 * Finds the mask that applies to a node and gives its shape in world space. The outline is traced
 * from the sprite's pixels in the sprite's own units and kept, while the node's matrix is applied
 * anew at each call.
 */
#include "engine/draw/sprite_mask.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/draw/clipping.h"

namespace Engine {
namespace {

Polygon OutlineOf(const Sprite& sprite) {
  constexpr int kSolid = 128;
  const Platform::Pixels pixels = sprite.ReadPixels();
  std::vector<Vec2> corners;
  for (int y = 0; y < pixels.height; ++y) {
    int left = 0;
    int right = pixels.width;
    while (left < right && pixels.At(left, y).a < kSolid) ++left;
    while (left < right && pixels.At(right - 1, y).a < kSolid) --right;
    // A row without solid pixels adds no corners, so a fully clear picture leaves the hull nothing
    // to enclose.
    if (left == right) continue;
    // Rows count downwards but the outline has y up: in a picture 10 high, row 0 lies between 10
    // and 9.
    const int top = pixels.height - y;
    corners.insert(corners.end(), {{left, top}, {left, top - 1}, {right, top}, {right, top - 1}});
  }
  Polygon outline = Clipping::ConvexHull(std::move(corners));
  const Rect bounds = sprite.Bounds();
  for (Vec2& corner : outline) {
    corner = bounds.min + corner / Vec2(pixels.width, pixels.height) * bounds.Size();
  }
  return outline;
}

}  // namespace

REGISTER_COMPONENT(SpriteMask);

Ref<SpriteMask> SpriteMask::Nearest(Node& node, int order) {
  // The search starts at the node itself and widens one ancestor at a time, so the first match is
  // the closest.
  for (Ref<Node> ancestor = &node; ancestor; ancestor = ancestor->Parent()) {
    for (const Ref<SpriteMask>& mask : ancestor->AllInChildren<SpriteMask>()) {
      if (mask->IsEnabled() && mask->back_order <= order && order <= mask->front_order) return mask;
    }
  }
  return nullptr;
}

void SpriteMask::Bind(Fields& fields) {
  fields("sprite", sprite)("back_order", back_order)("front_order", front_order);
}

void SpriteMask::SetSortingRange(int back, int front) {
  back_order = back;
  front_order = front;
}

Polygon SpriteMask::WorldShape() {
  // Reading the pixels is costly, so the outline is redone only when the sprite is another one
  // than last time.
  if (std::exchange(outlined, sprite) != sprite) outline = sprite ? OutlineOf(*sprite) : Polygon();
  Polygon shape = outline;
  std::ranges::transform(shape, shape.begin(), Affine(node().WorldMatrix()));
  return shape;
}

}  // namespace Engine
