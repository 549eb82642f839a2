#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class ScrollRect;
}

namespace Lumbrix::ScrollRectExtensions {

// For vertical lists laid out from the top. An index or item that is not one of the content's
// children throws std::out_of_range, and changes nothing.

// -1 when the item is not a child of the content.
int IndexOf(const ScrollRect& board, const Node& item);

// Where the list must be for an item to be as near the middle as it can, and how high in the
// viewport the item then is: 0 at its top edge and negative below.
struct Centering {
  float target_normalized = 0;
  float target_final_pos = 0;
};
Centering CalcCenterNormalized(const ScrollRect& board, const Node& center_item);

// Scrolls there with the player's scrolling switched off, or jumps when the duration is 0.
void CenterTo(ScrollRect& board, const Node& center_item, float duration,
              Action callback = nullptr);
void CenterTo(ScrollRect& board, int index, float duration, Action callback = nullptr);

// Gives an item another place: a copy at this scale flies there while the list scrolls after it.
void MoveItem(ScrollRect& board, int from, int to, float scale, Action callback = nullptr);
void MoveItem(ScrollRect& board, const Node& from, int to, float scale, Action callback = nullptr);
void MoveItem(ScrollRect& board, const Node& from, const Node& to, float scale,
              Action callback = nullptr);

// Moves the content at once, on the axes that scroll, so that the child lies on the view's pivot.
void SnapToPositionToBringChildIntoView(ScrollRect& scroll_rect, const Node& child);

}  // namespace Lumbrix::ScrollRectExtensions
