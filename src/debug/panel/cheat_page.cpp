/*
 * Connects the controls of the cheat page to their actions. The wiring methods pass a control's
 * short name, which is turned into a path below the page's list and handed to the debug panel,
 * which finds the nodes and holds the callbacks. Text is the basic form of input, and numbers are
 * parsed on top of it. Folding is set up last, over whatever the list holds by then.
 */
#include "debug/panel/cheat_page.h"

#include "engine/ui/button.h"
#include "framework/extensions/number_text.h"
#include "framework/extensions/ui_extensions.h"

namespace Quindle {
namespace {

constexpr const char* kList = "SettingView/Viewport/Content";

std::string PathOf(const std::string& control) { return kList + ("/" + control); }

}  // namespace

void CheatPage::Build() {
  WireGame();
  WireSave();
  WireLevels();
  WireFeatures();
  // Must follow WireLevels, which adds buttons to the list; buttons added later would be neither
  // hidden nor foldable.
  FoldGroups();
}

void CheatPage::OnPress(const std::string& control, Action action) {
  UIExtensions::OnClick(panel, PathOf(control), std::move(action));
}

void CheatPage::OnText(const std::string& control,
                       std::function<void(const std::string&)> callback) {
  panel.AppendInputField(PathOf(control), std::move(callback));
}

void CheatPage::OnNumber(const std::string& control, std::function<void(int)> callback) {
  OnText(control, [callback = std::move(callback)](const std::string& text) {
    if (const std::optional<int> number = ParseNumber<int>(text)) callback(*number);
  });
}

void CheatPage::OnChoice(const std::string& control, std::vector<DebugDropdown> options,
                         std::function<void(const std::string&)> callback) {
  // The callback gets the option's content, not the title that the dropdown shows.
  panel.AppendDropdown(PathOf(control), std::move(options),
                       [callback](const DebugDropdown& option) { callback(option.content); });
}

Ref<Node> CheatPage::List() const { return panel.node().Find(kList); }

void CheatPage::FoldGroups() {
  const Ref<Node> list = List();
  if (!list) return;
  Ref<Button> header;
  for (const Ref<Node>& child : list->Children()) {
    if (child->Name().starts_with("group_")) {
      // Null when the group node has no button; its children then stay visible, since nothing
      // could unfold them. Children before the first group are left alone too.
      header = child->Get<Button>();
    } else if (header) {
      child->SetActive(false);
      // Each child flips its own state, so one click on the header toggles the whole group.
      header->on_click.Add([child] { child->SetActive(!child->IsActive()); });
    }
  }
}

}  // namespace Quindle
