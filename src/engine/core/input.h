#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "platform/input_event.h"

namespace Engine {

using Platform::InputEvent;
using Platform::Key;

// What the player did since the last frame. Only the mouse or the first finger counts as the
// pointer. Reached through `PerWorld<Input>()`.
class Input {
 public:
  void BeginFrame(std::vector<InputEvent> frame_events);

  // In order, with positions in screen pixels.
  std::span<const InputEvent> Events() const { return events; }

  // A quick tap is pressed and released in one frame.
  bool PointerPressed() const { return pressed; }
  bool PointerReleased() const { return released; }
  bool PointerHeld() const { return held; }
  // In world units: where it is, and where it last went down.
  Vec2 PointerPosition() const { return position; }
  Vec2 PressPosition() const { return press_position; }

  // Went down in this frame; repeats do not count.
  bool KeyPressed(Key key) const;
  // The same, unless the keyboard's focus handled it: Escape that ends the typing of a name does
  // not also leave the screen.
  bool KeyPressedOutsideFocus(Key key) const;
  void TakeKey(Key key) { taken.push_back(key); }

 private:
  void TrackPointer(const InputEvent& event);

  std::vector<InputEvent> events;
  std::vector<Key> taken;
  Vec2 position{0}, press_position{0};
  bool pressed = false, released = false, held = false;
};

}  // namespace Engine
