#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/input_event.h"
#include "platform/pixel_size.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Platform {

// Turns SDL's mouse, touch and keyboard events into the game's.
class SdlInput {
 public:
  // The mouse is reported in the desktop's own units; `density` is the number of pixels to one.
  std::optional<InputEvent> Translate(const SDL_Event& event, PixelSize size, float density);

 private:
  InputEvent Touch(const SDL_TouchFingerEvent& touch, InputEvent::Type type, PixelSize size);

  // The finger behind each pointer number that is in use.
  std::map<int, int64_t> fingers;
};

}  // namespace Platform
