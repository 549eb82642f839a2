#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// What giving a level up would cost, and the coins that the player keeps all the same.
struct GiveUpStakes {
  std::vector<BoosterConfig> lost;
  int kept_coins = 0;
};

// Asks whether to give a level up, and lists what would be lost and what kept.
class QuitGameConfirmScene final : public BaseScene {
 public:
  // Either answer closes the popup; giving up then calls back.
  void StartQuitGameConfirm(const GiveUpStakes& stakes, Action callback);
};

}  // namespace Quindle
