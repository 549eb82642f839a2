/*
 * Hands the stored mesh to the draw list with the node's world matrix at each draw, so a change to
 * `mesh` shows the next time without further notice.
 */
#include "engine/draw/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/draw/draw_list.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("sprite", sprite);
}

void MeshRenderer::Draw(DrawList& list) { list.Add(mesh, node().WorldMatrix(), PaintWith(sprite)); }

}  // namespace Engine
