#pragma once

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "platform/graphics.h"

namespace Engine {

// The characters drawn lately, white on one shared texture, so that neighbouring labels batch.
class GlyphCache {
 public:
  // Size and outline are in pixels.
  struct Key {
    char32_t code = 0;
    float size = 0;
    float outline = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    Rect area;  // in pixels from the pen, y up
    Rect uv;
  };

  // Null when the texture is full.
  const Glyph* Find(const Key& key);

  // Makes room by forgetting everything. What was drawn so far must have been flushed.
  void Clear();

  const Platform::Texture& Texture();
  size_t size() const { return glyphs.size(); }

 private:
  // A row of the texture that takes glyphs of about one height, from left to right.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  std::optional<glm::ivec2> Reserve(int width, int height);

  std::unique_ptr<Platform::Texture> texture;
  std::vector<Shelf> shelves;
  std::map<Key, Glyph> glyphs;
};

}  // namespace Engine
