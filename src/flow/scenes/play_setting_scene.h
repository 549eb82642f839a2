#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

class SolitaireBoard;

// The settings that can be changed during a level, and the way out of it. The level does not pause.
class PlaySettingScene final : public BaseScene {
 public:
  void StartPlaySetting(SolitaireBoard& solitaire_board);

 private:
  // `changed` hears whether it is now off.
  void WireToggle(const std::string& name, bool off, std::function<void(bool)> changed);
};

}  // namespace Quindle
