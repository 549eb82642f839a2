#pragma once

#include "engine/core/component.h"
#include "engine/draw/sprite.h"

namespace Engine {

// Draws the node's children into a sprite instead of onto the screen, anew in every frame.
class RenderTexture final : public Component {
 public:
  void Bind(Fields& fields) override;

  // For any image or renderer to show. It is a new one after `size` has changed.
  SpriteRef GetSprite();
  // The part of the world that it shows, centred on the node.
  Rect View() const;

  Vec2 size{1920, 1080};  // in pixels
  float pixels_per_unit = kPixelsPerUnit;
  Color background = kClear;

 private:
  SpriteRef sprite;
};

}  // namespace Engine
