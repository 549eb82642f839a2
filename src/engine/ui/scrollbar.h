#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

// A track with a handle that shows, and can drag, the visible part of something longer. It runs
// along its node's longer side.
class Scrollbar final : public Component, public PressHandler, public DragHandler {
 public:
  void Bind(Fields& fields) override;

  // `position` is 0 at the left or bottom; `visible_share` sizes the handle. Tells no listener.
  void Show(float position, float visible_share);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> on_value_changed;

 private:
  Axis Direction() const;
  // How far along the track a point of the world is, 0 to 1.
  float TrackFraction(Vec2 world_point) const;

  Ref<Node> handle;
  float value = 0;
  float handle_share = 1;
  float grip = 0;  // from the handle's start to the pointer, as a share of the track
};

}  // namespace Engine
