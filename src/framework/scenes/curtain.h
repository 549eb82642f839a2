#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// Marks a screen that hides the others while they change, from the moment it begins to close over
// them until it has wholly opened again. What moves on the screens below, such as a deal, waits
// for it, so that nothing is seen to start half hidden.
class Curtain final : public Component {
 public:
  // Whether any curtain is in sight, however little.
  static bool InSight();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Lumbrix
