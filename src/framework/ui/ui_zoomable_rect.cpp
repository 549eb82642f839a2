/*
 * Scales a target about a world point, from pinch drags or through tweens. DoScale is the shared
 * step: it moves the pivot to the point and then scales around it. ZoomTo repeats that step
 * throughout its tween, while ZoomToCenter uses it once and then tweens scale and position.
 */
#include "framework/ui/ui_zoomable_rect.h"

#include <numeric>

#include "engine/ui/event_system.h"
#include "framework/extensions/transform_extension.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIZoomableRect);

void UIZoomableRect::Bind(Fields& fields) {
  fields("target", target)("min_size", min_size)("max_size", max_size);
  fields("max_zoom_time", max_zoom_time)("scale_ease", scale_ease)("move_ease", move_ease);
}

void UIZoomableRect::ZoomTo(Vec2 point) {
  const float duration = TimeToZoomIn();
  if (duration <= 0) return;
  TweenValue(
      Target(), [zoomed = Ref(Target())] { return zoomed->LocalScale().x; },
      [self = Ref(this), point](float size) {
        // The tween belongs to the target, which can be another node and outlive this component.
        if (self) self->DoScale(point, size);
      },
      max_size, duration);
}

void UIZoomableRect::ZoomToCenter(Vec2 point) {
  constexpr float kLeastTime = 0.3f;
  Node& zoomed = Target();
  KillTweens(zoomed);
  // Keeps the present scale and only moves the pivot, so that moving the node to the origin brings
  // the point there.
  DoScale(point, zoomed.LocalScale().x);
  // At full scale no zoom time is left, but the move still needs some.
  const float duration = std::max(TimeToZoomIn(), kLeastTime);
  zoomed.ScaleTo({max_size, max_size, 1}, duration).SetEase(scale_ease);
  zoomed.MoveWorldTo({0, 0, zoomed.WorldPosition().z}, duration).SetEase(move_ease);
}

void UIZoomableRect::DoScale(Vec2 center, float size) {
  Node& zoomed = Target();
  const Rect area = zoomed.LocalRect();
  // An empty rectangle would make the pivot a division by zero.
  if (area.Size().x > 0 && area.Size().y > 0) {
    TransformExtension::SetPivot(zoomed,
                                 (Vec2(zoomed.WorldToLocal(center)) - area.min) / area.Size());
  }
  zoomed.SetLocalScale({size, size, 1});
}

void UIZoomableRect::OnDrag(const PointerEvent& event) {
  const std::vector<Vec2> touches = PerWorld<EventSystem>().HeldPositions();
  if (touches.size() < 2) return;
  const float count = static_cast<float>(touches.size());
  const Vec2 center = std::accumulate(touches.begin(), touches.end(), Vec2(0)) / count;
  // Movement away from the centre counts as positive on each axis: a finger left of it that moves
  // by -4 gives 4.
  const Vec2 outwards = glm::mix(event.delta, -event.delta, glm::lessThan(event.position, center));
  const float size = Target().LocalScale().x + (outwards.x + outwards.y) / count;
  DoScale(center, std::clamp(size, min_size, max_size));
}

float UIZoomableRect::TimeToZoomIn() const {
  if (max_size <= min_size) return 0;
  // From scale 3 in a range of 1 to 5, half of `max_zoom_time` is left.
  return max_zoom_time * (max_size - Target().LocalScale().x) / (max_size - min_size);
}

}  // namespace Lumbrix
