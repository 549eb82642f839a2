#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// Marks a screen that hides the others while they change, from the moment it begins to close over
// them until it has opened out of the window. What moves on the screens below, such as a deal,
// waits for it, so that nothing is seen to start half hidden.
class Curtain final : public Component {
 public:
  // Whether any curtain is in sight, however little.
  static bool InSight();

  // Says that this one has gone out of sight before its screen has; it stays so.
  void Lift();

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool counted = false;
  bool lifted = false;
};

}  // namespace Lumbrix
