/*
 * Starts and stops the repeating routine and carries out each click.
 */
#include "framework/ui/ui_repeat_button.h"

#include "framework/extensions/transform_extension.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIRepeatButton);

void UIRepeatButton::SetRepeatButton(bool repeats) {
  // Turning repeats off ends a running hold; turning them on counts from the next press.
  if (!repeats) StopAllRoutines();
  repeat = repeats;
}

void UIRepeatButton::OnPointerDown(const PointerEvent&) {
  // A second routine beside the first would double the rate of clicks.
  StopAllRoutines();
  if (repeat) StartRoutine(KeepRepeating());
}

Routine UIRepeatButton::KeepRepeating() {
  while (true) {
    // Waits first, so the press itself does not click.
    co_await Seconds(interval);
    Repeating();
  }
}

void UIRepeatButton::Repeating() {
  if (!node().IsActiveInHierarchy()) return;
  TransformExtension::DOBreathe(node());
  on_click.Invoke();
}

}  // namespace Lumbrix
