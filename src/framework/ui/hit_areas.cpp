#include "framework/ui/hit_areas.h"

#include "engine/ui/rectangles.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIEmpty);
REGISTER_COMPONENT(UIRaycasts);

bool UIRaycasts::IsRaycastLocationValid(Vec2 world_point) const {
  return std::ranges::any_of(graphics, [&](const Ref<Graphic>& graphic) {
    return graphic && graphic->raycast_target && RectContains(graphic->node(), world_point);
  });
}

void UIRaycasts::OnCreated() {
  for (const Ref<Node>& child : node().Children()) {
    if (const Ref<Graphic> graphic = child->Get<Graphic>()) graphics.push_back(graphic);
  }
}

}  // namespace Lumbrix
