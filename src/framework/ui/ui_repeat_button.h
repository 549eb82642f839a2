/*
 * Ties pointer events to one routine: a press starts it, and a release, an exit or enabling the
 * component ends it. Plain clicks and repeats share one handler, so both animate and report alike.
 */
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// A button that goes on clicking while it is held.
class UIRepeatButton final : public Component, public PressHandler, public HoverHandler {
 public:
  void Bind(Fields& fields) override { fields("interval", interval)("repeat", repeat); }

  void SetRepeatButton(bool repeats);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { StopAllRoutines(); }
  void OnPointerExit(const PointerEvent&) override { StopAllRoutines(); }
  void OnPointerClick(const PointerEvent&) override { Repeating(); }

  Event<> on_click;

 private:
  // A hold from before the component was disabled must not carry on.
  void OnEnable() override { StopAllRoutines(); }
  Routine KeepRepeating();
  void Repeating();

  // Seconds before the first repeat and between repeats.
  float interval = 0.25f;
  // When false, a press starts no repeats, but plain clicks still count.
  bool repeat = true;
};

}  // namespace Lumbrix
