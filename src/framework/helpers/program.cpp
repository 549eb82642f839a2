/*
 * Turns pause changes into hooks and measures the time between them.
 */
#include "framework/helpers/program.h"

#include "platform/clock.h"

namespace Lumbrix {

void Program::OnCreated() {
  leave_time = GetHost().clock().Now();
  OnAppStart();
}

void Program::OnPause(bool paused) {
  // A repeated notification must not reset `leave_time`, or the time away would come out too
  // short.
  if (std::exchange(is_pause, paused) == paused) return;
  const DateTime now = GetHost().clock().Now();
  const TimeSpan away = now - std::exchange(leave_time, now);
  if (paused) {
    OnAppResume();
  } else {
    OnAppActive(away);
  }
}

}  // namespace Lumbrix
