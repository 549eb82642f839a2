#pragma once

#include <vector>

#include "platform/input_event.h"

namespace Platform {

// Whether a window is minimised, as its events tell. The system's word is taken, except that a
// press, the focus coming back or the window being drawn again shows it to be in sight: a window
// manager can mark a window hidden that is still in sight, and tell only of its restoring later,
// or never, and the game would stand still meanwhile.
class MinimisedState {
 public:
  bool IsMinimised() const { return minimised; }

  // Drops kMinimised and kRestored where they change nothing, and puts a kRestored before a press,
  // a kFocusGained or a kExposed on a window that is thought minimised.
  std::vector<InputEvent> Follow(std::vector<InputEvent> events);

 private:
  bool minimised = false;
};

}  // namespace Platform
