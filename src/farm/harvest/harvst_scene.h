#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// Lets the player collect a harvest as it is, or watch a video for more.
class HarvstScene final : public BaseScene {
 public:
  void StartHarvst(int coins);

 private:
  void Collect(int coins);
};

}  // namespace Quindle
