/*
 * Routes window events to the UI: pointer events to one tracker per pointer id, typing to the
 * focused component. `Process` takes the events in order, and `HandlePointer` moves the tracker
 * before it scrolls, presses or releases. Without a focused key handler, key presses go to the
 * shortcuts. Losing the window's focus, minimising it or switching the system off cancels the
 * trackers.
 */
#include "engine/ui/event_system.h"

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/view.h"
#include "engine/core/world.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/key_handler.h"
#include "engine/ui/key_shortcut.h"
#include "platform/host.h"
#include "platform/window.h"

namespace Engine {

using enum InputEvent::Type;

namespace {

bool IsPointerEvent(const InputEvent& event) {
  return event.type == kPointerDown || event.type == kPointerMove || event.type == kPointerUp ||
         event.type == kWheel;
}

// A fast mouse reports many moves a frame, and each would cost a raycast.
bool IsSuperseded(const InputEvent& event, const InputEvent& next) {
  return event.type == kPointerMove && next.type == kPointerMove && event.pointer == next.pointer;
}

}  // namespace

void EventSystem::Process(std::span<const InputEvent> events) {
  // `enabled` is read again for each event, so if a handler switches the system off, the rest of
  // the batch is dropped.
  for (size_t i = 0; enabled && i < events.size(); ++i) {
    const InputEvent& event = events[i];
    // Only neighbouring events are compared, so the last move before a press or release still
    // counts.
    if (i + 1 < events.size() && IsSuperseded(event, events[i + 1])) continue;
    if (IsPointerEvent(event)) HandlePointer(event);
    if (event.type == kKeyDown || event.type == kText) HandleKeyboard(event);
    if (event.type == kFocusLost || event.type == kMinimised) CancelPointers();
  }
  if (!enabled) CancelPointers();
}

bool EventSystem::IsPointerOverUI() const {
  return static_cast<bool>(GraphicRaycaster::Raycast(PerWorld<Input>().PointerPosition()));
}

std::vector<Vec2> EventSystem::HeldPositions() const {
  std::vector<Vec2> positions;
  for (const auto& [id, pointer] : pointers) {
    if (pointer.IsHeld()) positions.push_back(pointer.Position());
  }
  return positions;
}

void EventSystem::SetFocus(const Ref<Component>& component) {
  if (focus == component) return;
  // The new focus is in place before the old handler hears of its loss, so `Focus()` called from
  // there returns the new one.
  const Ref<KeyHandler> previous = std::exchange(focus, component).As<KeyHandler>();
  GetHost().window().SetTextInput(static_cast<bool>(focus));
  if (previous) previous->OnFocusLost();
}

void EventSystem::HandlePointer(const InputEvent& event) {
  PointerTracker& pointer = pointers.try_emplace(event.pointer, event.pointer).first->second;
  if (event.type == kPointerDown && pointer.IsHeld()) pointer.Cancel();  // its release was lost
  pointer.MoveTo(PerWorld<View>().ScreenToWorld({event.x, event.y}));
  if (event.type == kWheel) pointer.Scroll({event.wheel_x, event.wheel_y});
  if (event.type == kPointerDown) {
    const Ref<Node>& target = pointer.Target();
    // Done before `Press`, so that a focus set in response to the press is not cleared again.
    if (focus && !(target && target->IsInside(focus->node()))) SetFocus(nullptr);
    pointer.Press();
  }
  if (event.type == kPointerUp) {
    pointer.Release();
    if (event.pointer != 0) pointer.Cancel();  // a lifted finger hovers over nothing
  }
}

void EventSystem::HandleKeyboard(const InputEvent& event) {
  const Ref<KeyHandler> handler = focus.As<KeyHandler>();
  // Also taken when the focused component is no `KeyHandler`. Repeats of a held key do not fire
  // shortcuts.
  if (!handler) {
    if (event.type == kKeyDown && !event.repeat) KeyShortcut::Press(event.key);
    return;
  }
  if (event.type == kText) return handler->OnTextTyped(event.text);
  PerWorld<Input>().TakeKey(event.key);
  handler->OnKey(event.key);
}

void EventSystem::CancelPointers() {
  // The map is emptied before the first cancel, so code that a cancel sets off finds no pointers
  // here.
  for (auto& [id, pointer] : std::exchange(pointers, {})) pointer.Cancel();
}

}  // namespace Engine
