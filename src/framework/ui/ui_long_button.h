#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/helpers/orvel_events.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// A button that has to be held: it counts six steps, a fifth of a second apart, and then clicks.
class UILongButton final : public Component, public PressHandler, public HoverHandler {
 public:
  void Bind(Fields& fields) override { fields("interactable", interactable); }

  // From a press until the pointer is lifted or leaves.
  bool IsRunning() const { return is_running; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Cancel(); }
  void OnPointerExit(const PointerEvent&) override { Cancel(); }

  bool interactable = true;
  Event<> on_click_start;
  OrvelEventInt on_click_update;
  Event<> on_click;
  // At every release and exit, even after a click.
  Event<> on_click_cancel;

 private:
  Routine Hold();
  void Cancel();

  RoutineHandle hold;
  bool is_running = false;
};

}  // namespace Lumbrix
