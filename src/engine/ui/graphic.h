#pragma once

#include "engine/draw/visual.h"

namespace Engine {

struct Mesh;

// Something that fills its node's rectangle and may catch the pointer there. This base draws
// nothing, so by itself it is an invisible hit area.
class Graphic : public Visual {
 public:
  void Bind(Fields& fields) override;

  bool raycast_target = true;

 protected:
  // Runs the node's enabled mesh effects, in the order they were added.
  void ApplyEffects(Mesh& mesh) const;
};

}  // namespace Engine
