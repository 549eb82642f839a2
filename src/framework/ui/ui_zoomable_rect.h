#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Zooms a rectangle, by pinching or from code. Points are in the world.
class UIZoomableRect final : public Component, public DragHandler {
 public:
  void Bind(Fields& fields) override;

  // All the way in, with the point staying where it is.
  void ZoomTo(Vec2 point);
  // All the way in, with the point ending in the middle of the screen.
  void ZoomToCenter(Vec2 point);
  // To this scale at once, with the point staying where it is.
  void DoScale(Vec2 center, float size);

  void OnPrepareDrag(const PointerEvent&) override { KillTweens(Target()); }
  void OnDrag(const PointerEvent& event) override;

 private:
  Node& Target() const { return target ? *target : node(); }
  float TimeToZoomIn() const;

  Ref<Node> target;  // this node when unset
  float min_size = 1;
  float max_size = 5;
  float max_zoom_time = 1;
  Ease scale_ease = Ease::kLinear;
  Ease move_ease = Ease::kLinear;
};

}  // namespace Lumbrix
