#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/pixels.h"

namespace Engine {

class Sprite;
struct AssetSource;
using SpriteRef = std::shared_ptr<const Sprite>;

// A picture. It knows its measures at once, but is decoded only when drawn, so holding one costs
// next to nothing. Measures are pixels at 1080p, however finely the picture was rasterised.
class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr std::string_view kExtension = ".png";

  // The edges that keep their size when the sprite is sliced.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  struct Shape {
    Vec2 size{0, 0};
    Border border;
    Vec2 pivot{0.5f, 0.5f};  // 0..1, y up
  };

  // A packed picture, with the measures of the ".meta" file beside it when there is one.
  explicit Sprite(const AssetSource& source);
  Sprite(const Shape& shape, std::function<Platform::Pixels()> read_pixels);

  // From a PNG or JPEG file's bytes; null when they are neither.
  static SpriteRef FromBytes(std::string_view file);
  static SpriteRef FromPixels(Platform::Pixels pixels);

  Vec2 size() const { return shape.size; }
  const Border& border() const { return shape.border; }
  Vec2 pivot() const { return shape.pivot; }
  bool HasBorder() const;

  // The area it covers in world units, around its pivot.
  Rect Bounds() const;

  // Decodes the picture anew.
  Platform::Pixels ReadPixels() const { return read_pixels(); }

 private:
  Shape shape;
  std::function<Platform::Pixels()> read_pixels;
};

}  // namespace Engine
