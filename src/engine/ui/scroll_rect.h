#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

class Scrollbar;

// Moves a content node inside its parent, the viewport, by dragging, flicking and the wheel.
// Unless a template names it, the content is the first child of this node's first child.
// Content that is smaller than the viewport rests against the side that its pivot names.
class ScrollRect final : public Component, public DragHandler, public WheelHandler {
 public:
  void Bind(Fields& fields) override;

  const Ref<Node>& Content() const { return content; }
  Ref<Node> Viewport() const;

  // (0, 0) shows the content's bottom left, (1, 1) its top right. Setting it stops any glide.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedPosition(Axis axis, float position);
  void StopMovement() { velocity = Vec2(0); }

  void OnPrepareDrag(const PointerEvent&) override { StopMovement(); }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnWheel(const PointerEvent& event) override;

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Whether the content can be pulled past its ends, to spring back.
  bool elastic = true;

  // The normalised position, in frames in which the content has moved.
  Event<Vec2> on_value_changed;

 private:
  void OnCreated() override;
  void OnDisable() override;
  void OnUpdate() override;

  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  // How much larger the content is than the viewport.
  Vec2 Slack() const;
  // From the content's bottom left to the viewport's; 0 to `Slack` while it is within its ends.
  Vec2 Offset() const;
  void SetOffset(Axis axis, float offset);
  float WithinEnds(Axis axis, float offset) const;
  void Glide(Axis axis, float seconds);
  void ShowScrollbar();

  Ref<Node> content;
  Ref<Scrollbar> scrollbar;

  bool dragging = false;
  Vec2 drag_start_offset{0};
  Vec2 last_offset{0};
  Vec2 velocity{0};
  Axis scrollbar_axis = kVertical;
};

}  // namespace Engine
