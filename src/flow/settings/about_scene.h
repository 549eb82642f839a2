#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The game's version, and the links to its privacy page and its terms of use.
class AboutScene final : public BaseScene {
 public:
  // Calls back when the player has closed it.
  void StartAbout(Action callback);
};

}  // namespace Quindle
