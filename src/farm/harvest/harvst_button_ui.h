#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// The hub's crop bed, all of which is one button. Its sign counts down while the crops ripen, and
// then shows what they pay.
class HarvstButtonUI final : public Component {
 public:
  // Also fixes the amount of the coming harvest.
  void StartCountdown();

 private:
  void OnCreated() override;
  void OnEnable() override { StartCountdown(); }
  Routine CountDown();
  void ShowTimeLeft(TimeSpan left);
  void OnTap();

  int coins = 0;
  RoutineHandle countdown;
};

}  // namespace Quindle
