/*
 * Shows the chosen option in the label and builds the rows of the list each time it opens. `Open`
 * clones the inactive template row once per option, and `Close` destroys the clones again. While
 * the list is open, each update places the panel anew beside the control.
 */
#include "engine/ui/dropdown.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangles.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace Engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("options", options)("value", value)("max_height", max_height);
  fields("label", label)("list", list)("blocker", blocker)("panel", panel)("row", row);
}

void Dropdown::SetOptions(std::vector<std::string> titles) {
  Close();
  options = std::move(titles);
  SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  if (value != before) on_value_changed.Invoke(value);
}

void Dropdown::SetValueSilently(int index) {
  // Without options the upper bound is -1, which the outer max brings back to 0.
  value = std::max(0, std::min<int>(index, std::ssize(options) - 1));
  label->SetText(options.empty() ? "" : options[value]);
}

bool Dropdown::IsOpen() const { return list->IsActive(); }

void Dropdown::Open() {
  if (IsOpen() || options.empty()) return;
  list->SetActive(true);
  for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
  PlacePanel();
  // The first option scrolls to 1 and the last to 0; with five options, value 1 gives 0.75. The
  // max keeps a single option from dividing by zero.
  const float last = std::max<float>(options.size() - 1, 1);
  panel->SetNormalizedPosition(kVertical, 1 - value / last);
}

void Dropdown::Close() {
  list->SetActive(false);
  for (const Ref<Node>& child : panel->Content()->Children()) {
    // The template row has to stay, since the next `Open` clones it.
    if (child != row) child->Destroy();
  }
}

void Dropdown::OnCreated() {
  blocker->on_click.Add(this, [this] { Close(); });
  SetValueSilently(value);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::OnUpdate() {
  if (IsOpen()) PlacePanel();  // the control may scroll, or the window change
}

void Dropdown::AddRow(int index) {
  const Ref<Node> added = Clone(*row, panel->Content());
  added->SetName(fmt::format("option_{}", index));
  added->SetActive(true);
  added->InChildren<Text>()->SetText(options[index]);
  if (const Ref<Node> mark = added->TryFind("selected")) mark->SetActive(index == value);
  added->Get<Button>()->on_click.Add(this, [this, index] {
    // Closed first, so that listeners to the change find the list shut.
    Close();
    SetValue(index);
  });
}

void Dropdown::PlacePanel() {
  Node& frame = panel->node();
  const Rect control = BoundsIn(node(), *list);
  const float frame_edges = frame.Size().y - panel->Viewport()->Size().y;
  const float wanted = Layout::Measure(*panel->Content(), kVertical).preferred + frame_edges;
  const Vec2 size(control.Size().x, std::min(wanted, max_height));
  // Goes above the control when it would pass the list's lower edge: a control ending at -300 with
  // a panel 250 high reaches -550, too low for a list that starts at -540.
  const bool fits_below = control.min.y - size.y >= list->LocalRect().min.y;
  const Vec2 corner(control.min.x, fits_below ? control.min.y - size.y : control.max.y);
  frame.SetSize(size);
  frame.SetLocalPosition(corner + size * frame.Pivot());
}

}  // namespace Engine
