/*
 * Turns characters into quads on one shared texture, drawing each only when it is first asked for.
 * A miss is rasterized, framed with clear pixels, given a place on a shelf, uploaded and then
 * remembered by its key. Map entries do not move, so a returned pointer holds until the cache is
 * cleared.
 */
#include "engine/text/glyph_cache.h"

#include "engine/core/world.h"
#include "platform/fonts.h"
#include "platform/host.h"

namespace Engine {
namespace {

constexpr int kTextureSize = 2048;
constexpr int kShelfStep = 8;
constexpr Platform::Rgba kClearWhite{255, 255, 255, 0};

// The clear pixel all round keeps filtering away from the neighbours.
Platform::Pixels Framed(const Platform::GlyphBitmap& bitmap) {
  Platform::Pixels pixels(bitmap.width + 2, bitmap.height + 2, kClearWhite);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      pixels.At(x + 1, y + 1).a = bitmap.coverage[y * bitmap.width + x];
    }
  }
  return pixels;
}

}  // namespace

const GlyphCache::Glyph* GlyphCache::Find(const Key& key) {
  if (const auto known = glyphs.find(key); known != glyphs.end()) return &known->second;
  const Platform::GlyphBitmap bitmap = GetHost().fonts().Rasterize(key.code, key.size, key.outline);
  const Platform::Pixels pixels = Framed(bitmap);
  const std::optional<glm::ivec2> corner = Reserve(pixels.width, pixels.height);
  // Nothing is stored on failure, so the same key can be tried again after `Clear`.
  if (!corner) return nullptr;
  // Called to create the texture on first use, before the write below.
  Texture();
  texture->Write(corner->x, corner->y, pixels);

  // The quad ends in the middle of the frame's pixels, the farthest that is sure to be clear.
  const Vec2 size(bitmap.width + 1, bitmap.height + 1);
  const Vec2 low = Vec2(bitmap.left, bitmap.top - bitmap.height) - 0.5f;
  // Rows count down from the top but uv runs up: a 12 by 14 frame at corner (0, 0) starts at texel
  // (0.5, 2034.5).
  const Vec2 texel = Vec2(corner->x, kTextureSize - corner->y - pixels.height) + 0.5f;
  const float side = kTextureSize;
  return &(glyphs[key] = {{low, low + size}, {texel / side, (texel + size) / side}});
}

std::optional<glm::ivec2> GlyphCache::Reserve(int width, int height) {
  // Rounds up to a multiple of 8, so 14 and 16 share a shelf while 17 takes one of 24.
  const int shelf_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
    return each.height == shelf_height && each.used + width <= kTextureSize;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + shelf_height > kTextureSize || width > kTextureSize) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, shelf_height});
  }
  shelf->used += width;
  return glm::ivec2(shelf->used - width, shelf->top);
}

// The texture stays, and new glyphs overwrite the old from the top.
void GlyphCache::Clear() {
  glyphs.clear();
  shelves.clear();
}

const Platform::Texture& GlyphCache::Texture() {
  if (!texture) {
    texture = GetHost().graphics().MakeTexture({kTextureSize, kTextureSize, kClearWhite});
  }
  return *texture;
}

}  // namespace Engine
