#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// Lets the pointer reach the graphics on and below its node, which is usually a canvas. While it is
// disabled, the pointer passes through all of them.
class GraphicRaycaster final : public Component {
 public:
  // The nodes whose graphics catch the pointer at this point of the world, in the reverse of the
  // order they are drawn in: the topmost first.
  static std::vector<Ref<Node>> RaycastAll(Vec2 world_point);
  // The topmost of them, or null.
  static Ref<Node> Raycast(Vec2 world_point);
};

}  // namespace Engine
