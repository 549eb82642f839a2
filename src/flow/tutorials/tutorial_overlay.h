#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Quindle {

// Makes its node a guided step that waits for the player. The back key does nothing while the node
// is in sight, and comes back however the node goes, also when that is with its whole screen.
class TutorialOverlay final : public Component {
 public:
  // Removes the overlay and calls back, once.
  void Finish();
  // Finishes on a tap that the overlay catches, or on Enter.
  void FinishOnTap();
  // Keeps the scroll view around `target`, if there is one, still until the overlay goes.
  void FreezeScrolling(const Node& target);

  Action on_finished;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ThawScrolling(); }
  void ThawScrolling();
  std::string BusyKey() const;

  Action thaw;
};

}  // namespace Quindle
