/*
 * Turns a sprite into one mesh: a plain quad at its natural size, or a tiled or sliced one when a
 * size is set. The node's matrix and the paint go with it to the draw list.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/draw/draw_list.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("sprite", sprite)("size", size)("tiled", tiled)("flip_x", flip_x)("flip_y", flip_y);
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite) return {};
  return size ? Rect{-sprite->pivot() * *size, (1.f - sprite->pivot()) * *size} : sprite->Bounds();
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  Mesh& mesh = list.Scratch();
  if (!size) {
    mesh.AddQuad(Bounds());
  } else if (tiled) {
    mesh.AddTiled(Bounds(), sprite->Bounds().Size());
  } else {
    mesh.AddSliced(Bounds(), *sprite, 1 / kPixelsPerUnit);
  }
  Affine to_world = node().WorldMatrix();
  // Negating an axis mirrors about the node's origin, where the pivot lies, so the pivot stays
  // put.
  if (flip_x) to_world.x_axis *= -1;
  if (flip_y) to_world.y_axis *= -1;
  Paint paint = PaintWith(sprite);
  paint.tiled = tiled;
  list.Add(mesh, to_world, paint);
}

}  // namespace Engine
