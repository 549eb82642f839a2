/*
 * Keeps the switches, pages and buttons of a tab row in step with one index.
 */
#include "framework/ui/ui_tab_view.h"

#include "engine/ui/button.h"

namespace Lumbrix {
namespace {

Button& ButtonOf(const UITabItem& item) { return *item.complex->node().Get<Button>(); }

}  // namespace

REGISTER_COMPONENT(UITabView);

void UITabView::SetIndex(int index) {
  if (items.empty()) return;
  // With three tabs, -1 becomes 0 and 7 becomes 2. An empty list has to return earlier, as it
  // would put the upper bound below the lower.
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  for (const UITabItem& item : items) {
    const bool selected = &item == &items[index];
    if (item.object) item.object->SetActive(selected);
    item.complex->SetState(!selected);
    // The chosen tab's button is disabled, since its page is already shown.
    ButtonOf(item).interactable = !selected;
  }
  on_changed.Invoke(index);
}

void UITabView::OnCreated() {
  for (int index = 0; index < std::ssize(items); ++index) {
    ButtonOf(items[index]).on_click.Add(this, [this, index] { SetIndex(index); });
  }
  SetIndex(0);
}

}  // namespace Lumbrix
