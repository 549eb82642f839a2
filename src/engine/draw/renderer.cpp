/*
 * Adjusts the scope for a renderer and everything below it, setting the order before the mask is
 * looked up, because the lookup depends on it.
 */
#include "engine/draw/renderer.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/draw/draw_scope.h"
#include "engine/draw/sprite_mask.h"

namespace Engine {

REGISTER_COMPONENT(Renderer);

void Renderer::Bind(Fields& fields) {
  Visual::Bind(fields);
  fields("sorting_order", sorting_order)("masked", masked);
}

void Renderer::Enclose(DrawScope& scope) {
  if (sorting_order) scope.order = *sorting_order;
  if (!masked) return;
  if (const Ref<SpriteMask> mask = SpriteMask::Nearest(node(), scope.order)) {
    scope.ClipTo(mask->WorldShape());
  } else {
    // With no mask to show it, the whole subtree is left out rather than drawn uncut.
    scope.hidden = true;
  }
}

}  // namespace Engine
