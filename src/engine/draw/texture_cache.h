#pragma once

#include <map>
#include <unordered_map>

#include "engine/draw/sprite.h"
#include "platform/graphics.h"

namespace Engine {

// The textures of the sprites being drawn. A sprite may have several: halved for when it is shown
// small, grey, and padded for when it is turned. Each is made when first drawn and released once it
// has been out of sight for a while, or, if it is large, at once when memory is short.
class TextureCache {
 public:
  static constexpr int kIdleFrames = 600;
  static constexpr size_t kBudgetBytes = 40 << 20;

  struct Request {
    Vec2 screen_size{0, 0};  // the pixels that the whole sprite would cover
    bool turned = false;
    bool gray = false;
  };

  struct Found {
    const Platform::Texture* texture = nullptr;
    Platform::Blend blend = Platform::Blend::kAlpha;
    Vec2 inset{0, 0};  // how far texture coordinates must keep from the edges
  };

  // Good until EndFrame.
  Found Find(const Sprite& sprite, const Request& request);

  // A texture to draw into, which then stands for the sprite's picture.
  Platform::Texture& TargetFor(const Sprite& sprite);

  void EndFrame();
  size_t Bytes() const;

 private:
  struct Form {
    int halvings = 0;
    bool padded = false;
    bool gray = false;

    auto operator<=>(const Form&) const = default;
  };

  struct Copy {
    std::unique_ptr<Platform::Texture> texture;
    Found found;
    size_t bytes = 0;
    int64_t last_used = 0;
  };

  struct Entry {
    SpriteRef sprite;  // keeps the key from being reused
    Vec2 texels{0, 0};
    bool touches_edge = false;
    bool is_target = false;
    // Kept for a moment, because a sprite that grows into view needs one copy after another.
    std::optional<Platform::Pixels> decoded;
    int64_t decoded_at = 0;
    std::map<Form, Copy> copies;
  };

  Platform::Pixels& Decoded(Entry& entry);
  Copy MakeCopy(Entry& entry, const Form& form);
  void ReleaseIdle(int idle_frames, size_t least_bytes);

  std::unordered_map<const Sprite*, Entry> entries;
  int64_t frame = 0;
};

}  // namespace Engine
