#include "framework/effects/bubble.h"

#include "engine/core/view.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rectangles.h"
#include "framework/extensions/transform_extension.h"
#include "framework/input/escape_input_helper.h"
#include "framework/input/mouse_helper.h"

namespace Lumbrix {
namespace {

constexpr float kLongLeg = 0.15f;
constexpr float kShortLeg = 0.05f;
// Before any scene is asked.
constexpr int kBackKeyOrder = 0;

// Canvas pixels.
constexpr float kTailLength = 24;
constexpr float kTailInset = 64;  // keeps the tail off the body's round corners
constexpr float kEdgeMargin = 12;

// Where a bubble about this widget may lie, in canvas pixels: the screen or, for a widget shown
// through a clipped view such as a table, that view, so that the bubble stays among the rows and
// leaves the table's title and whatever lies around it in sight.
Rect AllowedArea(const Node& widget) {
  const Vec2 half_screen = PerWorld<View>().WorldSize() * kPixelsPerUnit / 2.f;
  Rect area{-half_screen, half_screen};
  if (const Ref<RectMask> view = widget.InParents<RectMask>()) {
    const auto corners = WorldCorners(view->node());
    Vec2 low = Vec2(corners[0]), high = low;
    for (const Vec3& corner : corners) {
      low = glm::min(low, Vec2(corner));
      high = glm::max(high, Vec2(corner));
    }
    area = {glm::max(area.min, low * kPixelsPerUnit), glm::min(area.max, high * kPixelsPerUnit)};
  }
  return {area.min + kEdgeMargin, area.max - kEdgeMargin};
}

}  // namespace

REGISTER_COMPONENT(Bubble);

void Bubble::PointAt(const Node& widget, Vec2 offset, float rest_scale) {
  Layout::RebuildNow(node());
  const Vec2 size = glm::max(node().Size(), Vec2(2 * kTailInset, kTailLength));
  const Rect area = AllowedArea(widget);
  const Vec2 target = Vec2(widget.WorldPosition()) * kPixelsPerUnit;

  const bool below = target.y + offset.y + (size.y + kTailLength) * rest_scale > area.max.y;
  const Vec2 tip = target + Vec2(offset.x, below ? -offset.y : offset.y);

  float left_of_tail = node().Pivot().x * size.x;
  left_of_tail = std::max(left_of_tail, size.x - (area.max.x - tip.x) / rest_scale);
  left_of_tail = std::min(left_of_tail, (tip.x - area.min.x) / rest_scale);
  const float along = std::clamp(left_of_tail, kTailInset, size.x - kTailInset) / size.x;

  const float overhang = kTailLength / size.y;
  node().SetPivot({along, below ? 1 + overhang : -overhang});
  node().SetWorldPosition(tip / kPixelsPerUnit);
  if (!tail) return;
  const Vec2 root(along, below ? 1 : 0);
  tail->SetAnchors(root, root);
  tail->SetLocalRotation(below ? 180 : 0);
}

Tween Bubble::PopIn(float overshoot_scale, float rest_scale) {
  return TransformExtension::DOScale(node(), 0, overshoot_scale, kLongLeg, rest_scale, kShortLeg);
}

void Bubble::CloseOnPress() {
  // The press that made the bubble may not have been reported yet.
  MouseHelper::Get().on_mouse_down_click.Add(this, [this, opened = Time::Frame()] {
    if (Time::Frame() != opened) Close();
  });
}

void Bubble::CloseOnBackKey() {
  const auto take_key = [this] {
    Close();
    return true;
  };
  EscapeInputHelper::Get().Append(*this, take_key, kBackKeyOrder);
}

void Bubble::Close() {
  if (std::exchange(closing, true)) return;
  EscapeInputHelper::Get().Remove(*this);
  ReleaseTweens(node());  // it may still be popping in
  TransformExtension::DOScale(node(), 1, closing_scale, kShortLeg, 0, kLongLeg)
      .OnComplete(Guard([this] {
        node().Destroy();
        Call(on_closed);
      }));
}

}  // namespace Lumbrix
