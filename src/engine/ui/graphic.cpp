/*
 * Binds the raycast flag on top of the visual's own fields, and lets mesh effects change one
 * shared mesh in turn.
 */
#include "engine/ui/graphic.h"

#include "engine/engine.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/mesh_effect.h"

namespace Engine {

REGISTER_COMPONENT(Graphic);

void Graphic::Bind(Fields& fields) {
  Visual::Bind(fields);
  fields("raycast_target", raycast_target);
}

void Graphic::ApplyEffects(Mesh& mesh) const {
  ForEachEnabled<MeshEffect>(node(), [&](MeshEffect& effect) { effect.ModifyMesh(mesh); });
}

}  // namespace Engine
