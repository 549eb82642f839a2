#pragma once

#include "engine/core/math.h"
#include "engine/draw/drawable.h"

namespace Engine {

// Multiplies a colour into everything drawn on its node and below, leaving their own colours alone.
class Tint final : public Drawable {
 public:
  void Bind(Fields& fields) override;
  void Enclose(DrawScope& scope) override;

  Color color;
};

}  // namespace Engine
