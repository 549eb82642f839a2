#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

class SolitaireBoard;

// The settings that can be changed during a level, and the way out of it. The level does not pause.
class PlaySettingScene final : public BaseScene {
 public:
  void StartPlaySetting(SolitaireBoard& solitaire_board);
};

}  // namespace Quindle
