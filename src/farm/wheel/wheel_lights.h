#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// The ring of bulbs around a wheel. Each child is a socket, whose first child is the lit bulb.
class WheelLights final : public Component {
 public:
  // Every second bulb is lit, in turns.
  void StartIdle();
  // All flash together.
  void StartReward();

 private:
  Routine Blink(bool alternate, float seconds);

  RoutineHandle blinking;
};

}  // namespace Quindle
