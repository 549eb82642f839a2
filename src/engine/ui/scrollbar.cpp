/*
 * Converts between a position of 0 to 1 and the handle's anchors on the track. A press records
 * where the handle was gripped, and each drag uses that grip to work out a position, passes it to
 * Show and then tells the listeners.
 */
#include "engine/ui/scrollbar.h"

#include "engine/engine.h"

namespace Engine {
namespace {

constexpr float kSmallestHandle = 0.12f;

}  // namespace

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Bind(Fields& fields) { fields("handle", handle); }

void Scrollbar::Show(float position, float visible_share) {
  value = Clamp01(position);
  handle_share = std::clamp(visible_share, kSmallestHandle, 1.f);
  const Axis axis = Direction();
  Vec2 min(0), max(1);
  // The handle's start can only travel the part it does not cover: position 0.5 with a share of
  // 0.2 spans 0.4 to 0.6.
  min[axis] = value * (1 - handle_share);
  max[axis] = min[axis] + handle_share;
  if (min != handle->AnchorMin() || max != handle->AnchorMax()) handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  grip = TrackFraction(event.position) - value * (1 - handle_share);
  if (grip >= 0 && grip <= handle_share) return;
  grip = handle_share / 2;  // beside the handle: it jumps under the pointer
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track cannot move, and would divide by zero below.
  if (handle_share >= 1) return;
  Show((TrackFraction(event.position) - grip) / (1 - handle_share), handle_share);
  on_value_changed.Invoke(value);
}

Axis Scrollbar::Direction() const {
  return node().Size().x > node().Size().y ? kHorizontal : kVertical;
}

float Scrollbar::TrackFraction(Vec2 world_point) const {
  const Vec2 from_start = Vec2(node().WorldToLocal(world_point)) - node().LocalRect().min;
  return (from_start / node().Size())[Direction()];
}

}  // namespace Engine
