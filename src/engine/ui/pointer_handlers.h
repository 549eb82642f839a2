#pragma once

// What a component implements to hear the pointer. An event starts at the topmost graphic under the
// pointer and rises to the first node that has an enabled handler of its kind; every such handler
// on that node hears it.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Node;

// Positions and distances are in world units.
struct PointerEvent {
  int pointer = 0;  // 0 is the mouse or the first finger
  Vec2 position{0};
  Vec2 delta{0};  // since this pointer's last event
  Vec2 press_position{0};
  Vec2 wheel{0};     // in notches; positive is to the right and away from the player
  Ref<Node> target;  // the topmost graphic's node
};

// Every down is followed by an up, wherever the pointer is by then. A click follows the up when the
// pointer is still over this node and no drag began.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// Unlike the others, these reach every node from the graphic upwards.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

// A drag begins once a held pointer has moved a little.
class DragHandler {
 public:
  // The pointer went down, and a drag may follow.
  virtual void OnPrepareDrag(const PointerEvent&) {}
  // False leaves this drag to the nodes above.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

// The mouse's wheel.
class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace Engine
