/*
 * Turns one pointer's moves, presses and releases into events for the nodes beneath it. `event`
 * lasts between calls: MoveTo refreshes its position and target, and the other calls act on what
 * it left there. A press remembers the node that took it and the place where a drag may start.
 * From there it ends either as a click or as a drag, never both.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/ui/enabled_components.h"
#include "engine/ui/graphic_raycaster.h"

namespace Engine {
namespace {

// Event positions are in world units, so the pixel distance is converted.
constexpr float kDragThreshold = 14 / kPixelsPerUnit;

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && !FirstEnabled<Handler>(*node)) node = node->Parent();
  // The starting node itself counts; null means that no node up to the top has such a handler.
  return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  // An earlier handler may have removed or hidden the node, and callers pass null when nobody is
  // to be told.
  if (!node || !node->IsActiveInHierarchy()) return;
  ForEachEnabled<Handler>(*node, [&](Handler& handler) {
    Protect("a pointer event", [&] { (handler.*hook)(event); });
  });
}

bool Has(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

void PointerTracker::MoveTo(Vec2 position) {
  event.delta = position - event.position;
  event.position = position;
  // Done even when the pointer stood still, since the nodes under it may have moved.
  Hover(GraphicRaycaster::Raycast(position));
  if (!held || event.delta == Vec2(0)) return;
  // Measured from where the press began, so slow movement adds up. `drag_origin` is cleared once a
  // drag begins, which keeps it to one per press; if no node wants the drag, the next move asks
  // again.
  if (drag_origin && glm::distance(position, event.press_position) > kDragThreshold) BeginDrag();
  Send(dragged, &DragHandler::OnDrag, event);
}

void PointerTracker::Press() {
  held = may_click = true;
  event.press_position = event.position;
  // Kept apart from event.target, which follows the pointer and may be another node by the time
  // the drag begins.
  drag_origin = event.target;
  pressed = NearestWith<PressHandler>(event.target);
  Send(pressed, &PressHandler::OnPointerDown, event);
  Send(NearestWith<DragHandler>(event.target), &DragHandler::OnPrepareDrag, event);
}

void PointerTracker::Release() {
  const Ref<Node> under = NearestWith<PressHandler>(event.target);
  // Worked out before EndPress clears both values, and sent after it, so that the up comes before
  // the click.
  const bool clicked = may_click && under == pressed;
  EndPress();
  if (clicked) Send(under, &PressHandler::OnPointerClick, event);
}

void PointerTracker::Scroll(Vec2 notches) {
  // A copy, so the wheel's turn does not linger in later events.
  PointerEvent turned = event;
  turned.wheel = notches;
  Send(NearestWith<WheelHandler>(event.target), &WheelHandler::OnWheel, turned);
}

// Lets go without a click, then leaves every hovered node.
void PointerTracker::Cancel() {
  EndPress();
  Hover(nullptr);
}

void PointerTracker::Hover(const Ref<Node>& target) {
  event.target = target;
  std::vector<Ref<Node>> now;
  for (auto node = NearestWith<HoverHandler>(target); node;
       node = NearestWith<HoverHandler>(node->Parent())) {
    now.push_back(node);
  }
  // The new list is stored before any handler runs. Only differences are sent, exits first: moving
  // from a button onto the panel around it makes the button exit and tells the panel nothing.
  const auto before = std::exchange(hovered, now);
  for (const auto& node : before) {
    if (!Has(now, node)) Send(node, &HoverHandler::OnPointerExit, event);
  }
  for (const auto& node : now) {
    if (!Has(before, node)) Send(node, &HoverHandler::OnPointerEnter, event);
  }
}

void PointerTracker::BeginDrag() {
  dragged = NearestWith<DragHandler>(drag_origin);
  // A node that declines passes the drag up, so a sideways list inside a vertical one can leave
  // vertical drags to its parent.
  while (dragged && !FirstEnabled<DragHandler>(*dragged)->WantsDrag(event)) {
    dragged = NearestWith<DragHandler>(dragged->Parent());
  }
  if (!dragged) return;
  drag_origin = nullptr;
  may_click = false;
  // A button in a list lets go when the list starts to move.
  if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
  Send(dragged, &DragHandler::OnBeginDrag, event);
}

void PointerTracker::EndPress() {
  held = may_click = false;
  drag_origin = nullptr;
  // Each node is cleared before its handler runs, so a handler that ends the press again sends no
  // second up or end of drag.
  Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
  Send(std::exchange(dragged, nullptr), &DragHandler::OnEndDrag, event);
}

}  // namespace Engine
