/*
 * Presents a drawn picture as an ordinary sprite, and works out which part of the world it shows.
 * The sprite's own loader yields an empty picture, as the scene is drawn into the target the
 * texture cache holds for that sprite.
 */
#include "engine/draw/render_texture.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"

namespace Engine {

REGISTER_COMPONENT(RenderTexture);

void RenderTexture::Bind(Fields& fields) {
  fields("size", size)("pixels_per_unit", pixels_per_unit)("background", background);
}

SpriteRef RenderTexture::GetSprite() {
  // Rounded to whole pixels and at least one: 99.6 by 0 becomes 100 by 1.
  const Vec2 whole = glm::max(glm::round(size), Vec2(1));
  if (!sprite || sprite->size() != whole) {
    sprite = std::make_shared<Sprite>(Sprite::Shape{whole}, [] { return Platform::Pixels(); });
  }
  return sprite;
}

Rect RenderTexture::View() const {
  const Vec2 center = node().WorldPosition();
  // At 100 pixels to the unit, a width of 1920 shows 19.2 units.
  const Vec2 half = size / pixels_per_unit / 2.f;
  return {center - half, center + half};
}

}  // namespace Engine
