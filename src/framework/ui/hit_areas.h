#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Draws nothing, and catches the pointer over its rectangle.
class UIEmpty final : public Graphic {};

// Draws nothing, and catches the pointer only where one of its direct children's graphics would.
class UIRaycasts final : public Graphic, public RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vec2 world_point) const override;

 private:
  void OnCreated() override;

  std::vector<Ref<Graphic>> graphics;
};

}  // namespace Lumbrix
