#pragma once

#include "engine/core/math.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "engine/tweens/tween.h"

namespace Engine {

struct Paint;

// Something seen, with a colour: the base of the renderers and of the UI's graphics.
class Visual : public Drawable {
 public:
  // Binds "color", "gray" and "additive".
  void Bind(Fields& fields) override;

  Tween FadeTo(float alpha, float seconds);
  Tween ColorTo(Color target, float seconds);

  // How a keyframe clip swaps the picture, on those that show one.
  virtual void SetSprite(SpriteRef) {}
  virtual SpriteRef GetSprite() const { return nullptr; }

  Color color{1, 1, 1, 1};
  bool gray = false;
  bool additive = false;

 protected:
  Paint PaintWith(const SpriteRef& sprite) const;
};

}  // namespace Engine
