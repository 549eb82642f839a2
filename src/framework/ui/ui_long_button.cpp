/*
 * Runs a timed routine for each press and sends events along the way.
 */
#include "framework/ui/ui_long_button.h"

namespace Lumbrix {

REGISTER_COMPONENT(UILongButton);

void UILongButton::OnPointerDown(const PointerEvent&) {
  // Ends an earlier hold first, so that two never count at once.
  hold.Stop();
  if (!interactable) return;
  is_running = true;
  on_click_start.Invoke();
  hold = StartRoutine(Hold());
}

Routine UILongButton::Hold() {
  constexpr int kSteps = 6;
  constexpr double kStepTime = 0.2;
  // The steps come 0.2 to 1.2 seconds after the press, and the click follows the sixth at once.
  for (int step = 1; step <= kSteps; ++step) {
    co_await Seconds(kStepTime);
    on_click_update.Invoke(step);
  }
  on_click.Invoke();
}

void UILongButton::Cancel() {
  hold.Stop();
  if (!interactable) return;
  is_running = false;
  on_click_cancel.Invoke();
}

}  // namespace Lumbrix
