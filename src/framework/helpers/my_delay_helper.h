#pragma once

#include <string_view>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Runs one action at a moment of the game clock, whatever screen is up. A call that fell due while
// the app was in the background runs on the first frame afterwards.
class MyDelayHelper final : public Component {
 public:
  // `delay_style` names the call: a pending call of the same name is replaced.
  static void DelayRunning(std::string_view delay_style, float duration, Action action);

  void StartDelayRunning(float duration, Action action);

 private:
  void OnUpdate() override;

  DateTime system_time = DateTime::MaxValue();
  Action orvel_action;
};

}  // namespace Lumbrix
