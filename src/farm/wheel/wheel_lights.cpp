/*
 * Blinks the bulbs of a wheel in one of two patterns, each an endless routine that runs until the
 * other start replaces it.
 */
#include "farm/wheel/wheel_lights.h"

#include "engine/engine.h"

namespace Quindle {
namespace {

constexpr float kIdleTime = 0.3f;
constexpr float kRewardTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(WheelLights);

void WheelLights::StartIdle() {
  // Two routines left running would switch the same bulbs against each other.
  blinking.Stop();
  blinking = StartRoutine(Blink(true, kIdleTime));
}

void WheelLights::StartReward() {
  blinking.Stop();
  blinking = StartRoutine(Blink(false, kRewardTime));
}

Routine WheelLights::Blink(bool alternate, float seconds) {
  for (bool lit = false;; lit = !lit) {
    for (int i = 0; i < node().ChildCount(); ++i) {
      // When alternating, the first round lights bulbs 0, 2, 4 and the next 1, 3, 5. Otherwise the
      // first round is all dark and the next all lit.
      const bool contrary = alternate && i % 2 == 0;
      node().Child(i)->Child(0)->SetActive(lit != contrary);
    }
    co_await Seconds(seconds);
  }
}

}  // namespace Quindle
