#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Makes the text on its node count down to a moment of the game clock, once a second.
class UIRemainLabel final : public Component {
 public:
  // Replaces any countdown; "{0}" in the format is the time left. `update_action` runs at every
  // tick, and so does `over_action` once the moment has passed, until the label is set anew.
  void SetString(std::string format_string, DateTime end_time, Action over_action = nullptr,
                 Action update_action = nullptr);
  void SetString(DateTime end_time, Action over_action = nullptr, Action update_action = nullptr);
  // A fixed text, which ends the countdown.
  void SetString(std::string content);

 private:
  void OnDestroy() override { KillTweens(this); }
};

}  // namespace Lumbrix
