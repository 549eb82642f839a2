#include "platform/minimised_state.h"

#include <utility>

namespace Platform {
namespace {

using enum InputEvent::Type;

// A release, a move or a key let go may still come after the window went away under them, and
// the focus may go with it.
bool ShowsInSight(const InputEvent& event) {
  return event.type == kPointerDown || event.type == kWheel ||
         (event.type == kKeyDown && !event.repeat) || event.type == kFocusGained ||
         event.type == kExposed;
}

}  // namespace

std::vector<InputEvent> MinimisedState::Follow(std::vector<InputEvent> events) {
  std::vector<InputEvent> followed;
  followed.reserve(events.size());
  for (InputEvent& event : events) {
    if (event.type == kMinimised || event.type == kRestored) {
      const bool now = event.type == kMinimised;
      if (std::exchange(minimised, now) != now) followed.push_back(std::move(event));
      continue;
    }
    if (minimised && ShowsInSight(event)) {
      minimised = false;
      followed.push_back({.type = kRestored});
    }
    followed.push_back(std::move(event));
  }
  return followed;
}

}  // namespace Platform
