#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// Decides how large the units of the screen canvas on its node are. Changes show by the end of the
// frame, or at once after `Canvas::Fit`.
class CanvasScaler final : public Component {
 public:
  void Bind(Fields& fields) override;

  // World units to one canvas unit, in a view of this size.
  float ScaleFor(Vec2 view_size) const;

  Vec2 reference{1920, 1080};
  // 0 keeps the reference width, 1 the reference height. Without it the canvas expands, so that the
  // whole reference area is in sight on any screen.
  std::optional<float> match;

 private:
  void OnCreated() override;
};

}  // namespace Engine
