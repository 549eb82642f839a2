#pragma once

#include <vector>

#include "engine/ui/pointer_handlers.h"

namespace Engine {

// Follows one pointer, and turns its raw movements into the events of the handlers under it.
class PointerTracker {
 public:
  explicit PointerTracker(int pointer) { event.pointer = pointer; }

  void MoveTo(Vec2 position);
  // These act where the pointer last moved to.
  void Press();
  void Release();
  void Scroll(Vec2 notches);
  // Ends any press, drag and hover, without a click.
  void Cancel();

  bool IsHeld() const { return held; }
  Vec2 Position() const { return event.position; }
  const Ref<Node>& Target() const { return event.target; }

 private:
  void Hover(const Ref<Node>& target);
  void BeginDrag();
  void EndPress();

  PointerEvent event;
  std::vector<Ref<Node>> hovered;  // innermost first
  Ref<Node> drag_origin;           // the graphic that was pressed, while a drag may yet begin
  Ref<Node> pressed;
  Ref<Node> dragged;
  bool held = false;
  bool may_click = false;
};

}  // namespace Engine
