#pragma once

#include "engine/core/component.h"

namespace Engine {

struct Mesh;

// Rewrites the vertices of the graphic on its node each time that is drawn, while it is enabled.
// Images and texts are made of quads: four vertices each, in the node's own space.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace Engine
