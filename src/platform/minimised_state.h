#pragma once

#include <vector>

#include "platform/input_event.h"

namespace Platform {

// Whether a window is minimised, as its events tell. The system's word is taken, except that a
// press shows the player to be looking at the window: a window manager can mark a window hidden
// that is still in sight, and the game would then stand still while acting on its taps.
class MinimisedState {
 public:
  bool IsMinimised() const { return minimised; }

  // Drops kMinimised and kRestored where they change nothing, and puts a kRestored before a press
  // on a window that is thought minimised.
  std::vector<InputEvent> Follow(std::vector<InputEvent> events);

 private:
  bool minimised = false;
};

}  // namespace Platform
