#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/helpers/orvel_events.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Turns the pointer's doings over its node into events to listen to.
class UIPointerHandler final : public Component, public PressHandler, public HoverHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { on_pointer_down.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { on_pointer_up.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { on_pointer_click.Invoke(event); }
  void OnPointerEnter(const PointerEvent& event) override { on_pointer_enter.Invoke(event); }
  void OnPointerExit(const PointerEvent& event) override { on_pointer_up.Invoke(event); }

  OrvelPointerEventData on_pointer_down;
  OrvelPointerEventData on_pointer_enter;
  OrvelPointerEventData on_pointer_up;  // also when the pointer leaves
  OrvelPointerEventData on_pointer_click;
};

// The same for drags.
class UIDragHandler final : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override { on_begin_drag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { on_drag.Invoke(event); }

  OrvelPointerEventData on_begin_drag;
  OrvelPointerEventData on_drag;
};

}  // namespace Lumbrix
