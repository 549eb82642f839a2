#pragma once

#include "engine/core/math.h"

namespace Engine {

// A component that can let the pointer pass through the graphics on and below its node.
class RaycastFilter {
 public:
  // False lets the pointer through at this point of the world. Must not change the tree.
  virtual bool IsRaycastLocationValid(Vec2 world_point) const = 0;

 protected:
  ~RaycastFilter() = default;
};

}  // namespace Engine
