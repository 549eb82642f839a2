#pragma once

#include "engine/draw/drawable.h"
#include "engine/ui/padding.h"

namespace Engine {

// Cuts what is drawn on and below its node, and what the pointer can reach there, to the node's
// rectangle. A corner radius of half the size or more makes it round.
class RectMask final : public Drawable {
 public:
  void Bind(Fields& fields) override;
  void Enclose(DrawScope& scope) override;

  Padding padding;
  float corner_radius = 0;
};

}  // namespace Engine
