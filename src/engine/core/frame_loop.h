#pragma once

#include "engine/core/world.h"

namespace Platform {
struct InputEvent;
}

namespace Engine {

// Owns a world and runs its frames. Whoever owns the loop decides how fast time passes.
class FrameLoop {
 public:
  explicit FrameLoop(Platform::Host& host);

  // One frame, `seconds` after the last: input, starts, updates, routines, tweens, layout, draw,
  // end-of-frame routines, destruction. In the background only the window's events are read.
  void Step(double seconds);

  // Tells every component that the app ends, and stores the preferences. No frame runs afterwards.
  void Quit();
  bool HasQuit() const { return has_quit; }
  bool IsPaused() const { return paused; }

 private:
  void ReadInput();
  void Handle(const Platform::InputEvent& event);
  void SetPaused(bool value);
  void FitView();
  void StorePreferences();

  World world;
  bool paused = false;
  bool has_quit = false;
};

// Ends the app after this frame, as closing the window does.
void RequestQuit();

}  // namespace Engine
