/*
 * Makes sprites from packed assets, file bytes or ready pixels. A sprite is a shape plus a
 * function that yields its pixels, so size, pivot and bounds are answered without decoding. A
 * packed picture takes its shape from its meta file, or failing that from the picture itself.
 */
#include "engine/draw/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "platform/graphics.h"
#include "platform/host.h"

namespace Engine {
namespace {

Sprite::Shape ReadShape(const AssetSource& meta) {
  Sprite::Shape shape;
  glm::vec4 border(0);
  Fields fields;
  fields("size", shape.size)("border", border)("pivot", shape.pivot);
  ReadingAt([&] { return meta.Path(); }, [&] { fields.Read({ParseJsonAsset(meta), {}}); });
  shape.border = {border[0], border[1], border[2], border[3]};
  return shape;
}

Platform::Pixels Decode(const AssetSource& source) {
  std::optional<Platform::Pixels> pixels = GetHost().graphics().Decode(source.Read());
  if (!pixels) throw AssetError(source.Path() + " is not a picture");
  return std::move(*pixels);
}

}  // namespace

// The function keeps its own copy of the source, because it runs long after the constructor's
// argument is gone.
Sprite::Sprite(const AssetSource& source) : read_pixels([source] { return Decode(source); }) {
  if (const auto meta = source.bundle->Find(source.Path() + ".meta")) {
    shape = ReadShape({source.bundle, *meta});
  } else {
    // Decoded here for its size alone; these pixels are dropped, and a later ReadPixels decodes
    // again.
    const Platform::Pixels pixels = ReadPixels();
    shape.size = {pixels.width, pixels.height};
  }
}

Sprite::Sprite(const Shape& shape, std::function<Platform::Pixels()> read_pixels)
    : shape(shape), read_pixels(std::move(read_pixels)) {}

SpriteRef Sprite::FromBytes(std::string_view file) {
  std::optional<Platform::Pixels> pixels = GetHost().graphics().Decode(file);
  return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

SpriteRef Sprite::FromPixels(Platform::Pixels pixels) {
  const Shape shape{.size = {pixels.width, pixels.height}};
  // Returns a copy at each call, so the sprite can be read more than once.
  return std::make_shared<Sprite>(shape, [pixels = std::move(pixels)] { return pixels; });
}

bool Sprite::HasBorder() const {
  return border().left + border().top + border().right + border().bottom > 0;
}

Rect Sprite::Bounds() const {
  // At 100 pixels to the unit, a 200 by 100 sprite with pivot (0.5, 0) spans (-1, 0) to (1, 1).
  const Vec2 units = size() / kPixelsPerUnit;
  return {-pivot() * units, (1.f - pivot()) * units};
}

}  // namespace Engine
