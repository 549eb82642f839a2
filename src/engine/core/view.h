#pragma once

#include "engine/core/math.h"

namespace Engine {

// The orthographic camera: how world units map to the window's pixels.
//
// The 19.2 x 10.8 units around the origin are always in sight; a window of another shape shows
// more on one axis. Screen points are pixels from the top left corner, y down.
class View {
 public:
  static constexpr Vec2 kReferenceSize{19.2f, 10.8f};

  Vec2 ScreenSize() const { return screen_size; }
  void SetScreenSize(Vec2 pixels) { screen_size = glm::max(pixels, Vec2(1)); }

  float PixelsPerUnit() const {
    return std::min(screen_size.x / kReferenceSize.x, screen_size.y / kReferenceSize.y);
  }
  Vec2 WorldSize() const { return screen_size / PixelsPerUnit(); }

  Vec2 ScreenToWorld(Vec2 pixel) const {
    return (pixel - screen_size * 0.5f) * kFlipY / PixelsPerUnit();
  }
  Vec2 WorldToScreen(Vec2 point) const {
    return point * kFlipY * PixelsPerUnit() + screen_size * 0.5f;
  }

 private:
  static constexpr Vec2 kFlipY{1, -1};

  Vec2 screen_size{1920, 1080};
};

}  // namespace Engine
