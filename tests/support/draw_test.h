#pragma once

#include "engine/core/view.h"
#include "engine/draw/scene_drawing.h"
#include "engine/draw/sprite_renderer.h"
#include "support/engine_test.h"

namespace Platform {

inline void PrintTo(Rgba pixel, std::ostream* out) {
  *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace Platform

namespace Engine {

// For tests that look at pixels. The screen is 1080p, so a sprite's pixel is a screen's.
class DrawTest : public EngineTest {
 protected:
  using Rgba = Platform::Rgba;
  static constexpr Rgba kRed{255, 0, 0, 255};
  static constexpr Rgba kGreen{0, 255, 0, 255};
  static constexpr Rgba kBlue{0, 0, 255, 255};
  static constexpr Rgba kBright{255, 255, 255, 255};
  static constexpr Rgba kNothing{0, 0, 0, 255};

  static Ref<SpriteRenderer> Show(Platform::Pixels pixels, const Ref<Node>& parent = nullptr) {
    const auto renderer = Node::Create("sprite", parent)->Add<SpriteRenderer>();
    renderer->sprite = Sprite::FromPixels(std::move(pixels));
    return renderer;
  }
  // One unit wide and high.
  static Ref<SpriteRenderer> Square(Rgba color, const Ref<Node>& parent = nullptr) {
    return Show({100, 100, color}, parent);
  }

  void Shoot() { shot = Screenshot(); }
  // The pixel of the last shot at a point of the world.
  Rgba At(float x, float y) const {
    const glm::ivec2 pixel = PerWorld<View>().WorldToScreen({x, y});
    return shot.At(pixel.x, pixel.y);
  }
  template <class Predicate>
  int Count(Predicate predicate) const {
    return static_cast<int>(std::ranges::count_if(shot.data, predicate));
  }

  Platform::Pixels shot;
};

}  // namespace Engine
