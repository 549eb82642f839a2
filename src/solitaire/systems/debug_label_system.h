#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class Text;
}

namespace Quindle {

// Keeps a developer's label on the play screen up to date with the level and its coins. The label
// is hidden, and the screen need not have one.
class DebugLabelSystem {
 public:
  void Start(int level, Ref<Text> label);
  void UpdateDebugLabel() const;

  int current_coins = 0;  // the latest award
  int total_coins = 0;

 private:
  int play_level = 0;
  Ref<Text> debug_label;
};

}  // namespace Quindle
