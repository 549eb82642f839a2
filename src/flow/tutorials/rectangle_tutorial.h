#pragma once

#include "flow/tutorials/base_tutorial.h"

namespace Quindle {

// A tutorial shade whose hole is a rectangle with rounded corners.
class RectangleTutorial final : public BaseTutorial {
 public:
  // At its size at once.
  void StartHightLight(Vec2 position, Vec2 size) override;

  void Bind(Fields& fields) override;

 private:
  void CloseIn(const Rect& target, float local_scale) override;
  Tween ResizeTo(int axis, float length);

  float corner_radius = 0;
};

}  // namespace Quindle
