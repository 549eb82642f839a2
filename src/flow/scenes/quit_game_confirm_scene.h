#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// Asks whether to give a level up, and lists what would be lost.
class QuitGameConfirmScene final : public BaseScene {
 public:
  // Either answer closes the popup; giving up then calls back.
  void StartQuitGameConfirm(const std::vector<BoosterConfig>& booster_configs, Action callback);
};

}  // namespace Quindle
