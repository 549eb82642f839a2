#pragma once

#include "engine/draw/visual.h"

namespace Engine {

// The base of everything drawn in world units. On its own it draws nothing, and gives one order to
// all the parts of a figure below it.
class Renderer : public Visual {
 public:
  void Bind(Fields& fields) override;
  void Enclose(DrawScope& scope) override;

  // Handed down the tree. Without one, the renderer takes the order of the renderer or canvas
  // above it, and so is drawn among a canvas's graphics in tree order.
  std::optional<int> sorting_order;
  // Shows it, and what is below it, only inside the nearest SpriteMask that covers its order.
  bool masked = false;
};

}  // namespace Engine
