/*
 * Works out on each update which items are in sight from the content's scroll offset, and refills
 * rows only when that range has changed or SetItemCount has asked for it. Rows are created on
 * demand, and surplus ones are hidden for later use.
 */
#include "debug/panel/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_rect.h"

namespace Quindle {

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::SetItemCount(int count) {
  item_count = count;
  // No real range has -1 rows, so the next update refills even if the same items stay in sight.
  shown_count = -1;
}

void RecyclingList::OnUpdate() {
  ScrollRect& scroll = *node().Get<ScrollRect>();
  Node& content = *scroll.Content();
  const float view_height = scroll.Viewport()->Size().y;
  const float height = item_count * row_height;
  // A shorter list goes back to the top, as the old offset could lie past its end. A list that
  // grows keeps its place.
  if (height < content.Size().y) content.SetAnchoredPosition({0, 0});
  content.SetSizeDelta({0, height});

  // With rows of 80, an offset of 200 gives first item 2. A view 400 high then needs 5 rows, plus
  // one for the row cut off at the edge, but never more than the items left.
  const int first = std::clamp<int>(content.AnchoredPosition().y / row_height, 0, item_count);
  const int count = std::min<int>(std::ceil(view_height / row_height) + 1, item_count - first);
  if (first == first_shown && count == shown_count) return;
  first_shown = first;
  shown_count = count;

  while (content.ChildCount() < count) Instantiate(item, content);
  for (int place = 0; place < content.ChildCount(); ++place) {
    Node& row = *content.Child(place);
    row.SetActive(place < count);
    if (place >= count) continue;
    row.SetAnchoredPosition({0, -(first + place) * row_height});
    Call(fill_row, row, first + place);
  }
}

}  // namespace Quindle
