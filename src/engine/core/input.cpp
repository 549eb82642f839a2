/*
 * Holds one frame's events and boils those of pointer 0 down to a position and three flags.
 * BeginFrame replaces the events, forgets the taken keys and replays the pointer's events in
 * order.
 */
#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/view.h"
#include "engine/core/world.h"

namespace Engine {

using enum InputEvent::Type;

void Input::BeginFrame(std::vector<InputEvent> frame_events) {
  events = std::move(frame_events);
  taken.clear();
  // held is left alone: it lasts from frame to frame until the pointer goes up.
  pressed = released = false;
  for (const InputEvent& event : events) {
    const bool is_pointer =
        event.type == kPointerDown || event.type == kPointerMove || event.type == kPointerUp;
    if (is_pointer && event.pointer == 0) TrackPointer(event);
  }
}

bool Input::KeyPressedOutsideFocus(Key key) const {
  return KeyPressed(key) && std::ranges::find(taken, key) == taken.end();
}

bool Input::KeyPressed(Key key) const {
  return std::any_of(events.begin(), events.end(), [&](const InputEvent& event) {
    return event.type == kKeyDown && event.key == key && !event.repeat;
  });
}

void Input::TrackPointer(const InputEvent& event) {
  // Converts with the view of this moment, so FrameLoop fits the view first.
  position = PerWorld<View>().ScreenToWorld({event.x, event.y});
  if (event.type == kPointerDown) {
    pressed = held = true;
    press_position = position;
  } else if (event.type == kPointerUp) {
    released = true;
    held = false;
  }
}

}  // namespace Engine
