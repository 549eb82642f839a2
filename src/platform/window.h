#pragma once

#include <vector>

#include "platform/input_event.h"
#include "platform/pixel_size.h"

namespace Platform {

// The surface the game is shown on, and where its input comes from.
class Window {
 public:
  virtual ~Window() = default;

  // In real pixels, which on a dense screen are more than the desktop counts.
  virtual PixelSize Size() const = 0;

  // How many pixels along each edge a notch or a rounded corner may hide. A desktop has none.
  struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  virtual Edges HiddenEdges() const { return {}; }
  // Everything that happened since the last call, oldest first.
  virtual std::vector<InputEvent> PollEvents() = 0;

  virtual bool IsMinimised() const = 0;
  // Sends the app to the background; a kMinimised event follows.
  virtual void Minimise() = 0;
  // Switches kText events, and any on-screen keyboard, on or off. They start off.
  virtual void SetTextInput(bool enabled) = 0;

  // Lets time pass until the next frame is due; while minimised, until something happens.
  virtual void WaitForNextFrame() = 0;

  // Takes the window off the screen at once, for a game that has stored all and is only tidying
  // up before it ends. A window without a screen has nothing to do.
  virtual void Hide() {}
};

}  // namespace Platform
