#include "framework/extensions/sprite_extension.h"

#include "engine/draw/sprite_renderer.h"

namespace Lumbrix::SpriteExtension {
namespace {

using Platform::Rgba;
using Pixel = glm::ivec2;

constexpr uint8_t kOpaque = 255;
constexpr Rgba kPaper{255, 255, 255, kOpaque};

bool Contains(const Texture& texture, Pixel pixel) {
  return pixel.x >= 0 && pixel.x < texture.width && pixel.y >= 0 && pixel.y < texture.height;
}

Texture Resample(const Texture& source, Pixel size, Pixel origin, Pixel step, Rgba outside) {
  Texture result(size.x, size.y, outside);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Pixel from = origin + step * Pixel(x, y);
      if (Contains(source, from)) result.At(x, y) = source.At(from.x, from.y);
    }
  }
  return result;
}

}  // namespace

Texture ToTexture(std::string_view buffer) {
  const SpriteRef sprite = ToSprite(buffer);
  return sprite ? sprite->ReadPixels() : Texture();
}

SpriteRef ToSprite(std::string_view buffer) { return Sprite::FromBytes(buffer); }

SpriteRef ToSprite(Texture source) {
  return source.data.empty() ? nullptr : Sprite::FromPixels(std::move(source));
}

Ref<SpriteRenderer> ToRenderer(SpriteRef sprite) {
  const Ref<SpriteRenderer> renderer = Node::Create("Renderer")->Add<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  return renderer;
}

Texture& WriteTo(const Texture& source, Texture& dest) {
  const Pixel corner = Pixel(dest.width - source.width, dest.height - source.height) / 2;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const Pixel to = corner + Pixel(x, y);
      if (!Contains(dest, to)) continue;
      dest.At(to.x, to.y) = source.At(x, y);
      dest.At(to.x, to.y).a = kOpaque;
    }
  }
  return dest;
}

Texture GetThumbnails(const Texture& source, int width, int height) {
  const Pixel whole(source.width, source.height);
  const Pixel size = glm::min(Pixel(width, height), whole);
  if (size.x <= 0 || size.y <= 0) return {};
  return Resample(source, size, Pixel(0), whole / size, {});
}

Texture GetThumbnails(const Texture& source, int scale) {
  return scale > 0 ? GetThumbnails(source, source.width / scale, source.height / scale) : source;
}

SpriteRef GetThumbnails(const Sprite& source, int width, int height) {
  return ToSprite(GetThumbnails(source.ReadPixels(), width, height));
}

SpriteRef GetThumbnails(const Sprite& source, int scale) {
  return ToSprite(GetThumbnails(source.ReadPixels(), scale));
}

Texture GetCut(const Texture& source, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const Pixel size(width, height);
  const int factor = std::max({source.width / width, source.height / height, 1});
  const Pixel origin = (Pixel(source.width, source.height) - size * factor) / 2;
  return Resample(source, size, origin, Pixel(factor), kPaper);
}

SpriteRef GetCut(const Sprite& source, int width, int height) {
  return ToSprite(GetCut(source.ReadPixels(), width, height));
}

}  // namespace Lumbrix::SpriteExtension
