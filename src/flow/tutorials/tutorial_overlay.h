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
  // For a step whose button leaves the screen, whose dark would otherwise lift a moment before the
  // change of screen closes in: once finished, the shade stays in sight, without the words and the
  // arrow, until the screen goes or a while longer than that takes, and lets the back key and the
  // other steps go.
  void LingerWhenFinished() { linger = kLingering; }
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

  static constexpr float kLingering = 1;

  Action thaw;
  float linger = 0;
  bool finished = false;
};

}  // namespace Quindle
