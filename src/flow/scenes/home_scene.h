#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The title screen. Its bar creeps along while the game starts, and is run to the end when all is
// ready.
class HomeScene final : public BaseScene {
 public:
  void StartLoadBundles();
  void UpdateProgress(float end_fill_amount, float duration, Action callback);
  // Fills the bar quickly from where it is, then calls back.
  void ButtonStart(Action callback);

 private:
  void ShowProgress(float amount);

  float fill_amount = 0;
};

}  // namespace Quindle
