/*
 * Binds the colour fields, tweens the colour and packs it all into a paint for drawing.
 */
#include "engine/draw/visual.h"

#include "engine/assets/fields.h"
#include "engine/draw/draw_list.h"

namespace Engine {

void Visual::Bind(Fields& fields) { fields("color", color)("gray", gray)("additive", additive); }

Tween Visual::FadeTo(float alpha, float seconds) {
  return TweenValue(
      *this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

Tween Visual::ColorTo(Color target, float seconds) {
  return TweenValue(
      *this, [this] { return color; }, [this](Color value) { color = value; }, target, seconds);
}

// The paint holds a bare pointer, so the sprite must be kept alive elsewhere while the paint is in
// use.
Paint Visual::PaintWith(const SpriteRef& sprite) const {
  return {.sprite = sprite.get(), .color = color, .gray = gray, .additive = additive};
}

}  // namespace Engine
