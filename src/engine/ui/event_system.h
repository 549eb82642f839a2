#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/ui/pointer_tracker.h"
#include "platform/input_event.h"

namespace Engine {

class Component;

// Delivers the window's pointer and keyboard events to the UI. Reached through
// `PerWorld<EventSystem>()`; `GraphicRaycaster` tells what is under a point.
class EventSystem {
 public:
  // The frame loop calls this once a frame.
  void Process(std::span<const Platform::InputEvent> events);

  // While it is off no widget hears anything, and presses under way end without a click.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  // Whether some graphic would catch the mouse or the first finger where it is now.
  bool IsPointerOverUI() const;
  // In the world, one for each pointer that is down.
  std::vector<Vec2> HeldPositions() const;

  // The component, a `KeyHandler`, gets what is typed until the focus moves on, is set to null, or
  // the player presses somewhere outside its node.
  void SetFocus(const Ref<Component>& component);
  const Ref<Component>& Focus() const { return focus; }

 private:
  void HandlePointer(const Platform::InputEvent& event);
  void HandleKeyboard(const Platform::InputEvent& event);
  void CancelPointers();

  std::map<int, PointerTracker> pointers;
  Ref<Component> focus;
  bool enabled = true;
};

}  // namespace Engine
