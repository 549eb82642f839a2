#pragma once

#include <string>

#include "framework/scenes/base_scene.h"

namespace Quindle {

// Has the player type a word before one save replaces another, which cannot be undone.
class SynchronizeConfirmScene final : public BaseScene {
 public:
  static constexpr const char* kTemplate = "synchronize_confirm_scene";

  // Calls back only when the player confirms.
  void StartConfirm(std::string message, Action callback);
};

}  // namespace Quindle
