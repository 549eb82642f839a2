#pragma once

#include <functional>

#include "framework/scenes/base_scene.h"

namespace Quindle {

// Asks for one to five stars. Five lead to the store's rating page, and fewer to the support form,
// where the player can say what is wrong.
class RateScene final : public BaseScene {
 public:
  // Hears true after five stars, or after a form that was sent while answers are rewarded.
  using Done = std::function<void(bool)>;

  static Ref<RateScene> Open();

  void StartRate(Done done);

 private:
  void OnRateClick(const Done& done);
  // Opens the rating page behind the busy overlay.
  Routine RateLogic(Action after);
  void ClosePrompt();

  int stars = 0;
};

}  // namespace Quindle
