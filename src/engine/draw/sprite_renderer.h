#pragma once

#include "engine/draw/renderer.h"

namespace Engine {

// Shows a sprite with its pivot on the node, at 100 of its pixels to the unit.
class SpriteRenderer final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;

  void SetSprite(SpriteRef value) override { sprite = std::move(value); }
  SpriteRef GetSprite() const override { return sprite; }

  // The area covered in the node's own space, before any flip.
  Rect Bounds() const;

  SpriteRef sprite;
  // In units. The sprite is stretched to it, keeping its border, or else repeated when `tiled`.
  std::optional<Vec2> size;
  bool tiled = false;
  bool flip_x = false;
  bool flip_y = false;
};

}  // namespace Engine
