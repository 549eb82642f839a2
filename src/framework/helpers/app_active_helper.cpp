/*
 * Measures the time between losing and regaining focus, counting from creation if no loss came
 * first.
 */
#include "framework/helpers/app_active_helper.h"

#include "platform/clock.h"

namespace Lumbrix {

void AppActiveHelper::OnCreated() { leave_data_time = GetHost().clock().Now(); }

void AppActiveHelper::OnFocus(bool focused) {
  const DateTime now = GetHost().clock().Now();
  if (!focused) {
    leave_data_time = now;
    return;
  }
  const auto seconds = static_cast<float>((now - leave_data_time).TotalSeconds());
  // Emptied before the call, so a handler added meanwhile waits for the next return.
  std::exchange(orvel_event_float, {}).Invoke(seconds);
}

}  // namespace Lumbrix
