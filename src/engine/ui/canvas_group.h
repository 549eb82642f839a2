#pragma once

#include "engine/draw/drawable.h"
#include "engine/tweens/tween.h"
#include "engine/ui/raycast_filter.h"

namespace Engine {

// Fades, locks or lets the pointer through everything on and below its node. Being transparent does
// not stop a group from catching the pointer.
class CanvasGroup final : public Drawable, public RaycastFilter {
 public:
  // Whether no group on or above the node has switched its controls off.
  static bool AllowsInteraction(const Node& node);

  void Bind(Fields& fields) override;
  void Enclose(DrawScope& scope) override;
  bool IsRaycastLocationValid(Vec2) const override { return blocks_raycasts; }

  Tween FadeTo(float target, float seconds);

  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
};

}  // namespace Engine
