/*
 * Runs the debug panel: creates it on demand, one for each world, and connects its log page, its
 * cheat page and the back key. Initialization happens once and hands the cheats to a short-lived
 * CheatPage, which calls back into the Append methods to attach inputs and dropdowns. Those
 * methods look up their nodes by path and wire nothing when one is missing, so a template may
 * leave controls out.
 */
#include "debug/panel/debug_helper.h"

#include <limits>

#include "debug/panel/cheat_page.h"
#include "debug/panel/log_viewer.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/input/escape_input_helper.h"
#include "platform/options.h"

namespace Quindle {
namespace {

// The lowest order an int can hold, so no other handler can ask for an earlier place.
constexpr int kBeforeTheGame = std::numeric_limits<int>::min();

struct Instance {
  Ref<DebugHelper> helper;
};

}  // namespace

REGISTER_COMPONENT(DebugHelper);

// Without a configured pattern no text is accepted, not even an empty one. Otherwise the code
// depends on the game clock's month and day, so shifting the clock with a cheat can change it.
bool DebugHelper::IsAccessCode(std::string_view text) {
  const std::string& pattern = GetHost().options().debug_code;
  const DateTime today = MySystemHelper::Now();
  return !pattern.empty() && text == StringExtension::Format(pattern, today.Month(), today.Day());
}

// Creates the panel on first use, and again whenever the stored reference is empty.
DebugHelper& DebugHelper::Get() {
  Ref<DebugHelper>& helper = PerWorld<Instance>().helper;
  if (!helper) helper = Instantiate("debug_helper")->Get<DebugHelper>();
  return *helper;
}

void DebugHelper::Initialized() {
  // A second call stops here; otherwise each click handler would be attached twice, and a page
  // would open and close again in one click.
  if (std::exchange(is_initialized, true)) return;
  // Several cheats answer in the log.
  LogHelper::Enable();
  EscapeInputHelper::Get().Append(
      *this, [this] { return OnBackKey(); }, kBeforeTheGame);

  WirePage("LogButton", "LogView");
  node().Add<LogViewer>()->StartViewer(*this);

  WirePage("SettingButton", "SettingView");
  UIExtensions::OnClick(*this, "SettingView",
                        [this] { UIExtensions::SetShown(node(), "SettingView", false); });
  // The page object ends with this statement, so callbacks wired by it must hold the panel, not
  // the page.
  CheatPage(*this).Build();
}

// The page starts hidden, and its button then toggles it.
void DebugHelper::WirePage(std::string_view button, std::string_view page) {
  const Ref<Node> view = node().Find(page);
  if (!view) return;
  view->SetActive(false);
  UIExtensions::OnClick(*this, button, [view] { view->SetActive(!view->IsActive()); });
}

// Closes at most one page for each press, the detail views before the pages they belong to.
// Returning false tells that nothing was open here.
bool DebugHelper::OnBackKey() {
  for (const char* name : {"LogTxtView", "LogDetailView", "LogView", "SettingView"}) {
    const Ref<Node> page = node().TryFind(name);
    // A detail view can be active itself while a parent is hidden; it is skipped, so that the
    // press is not spent on something unseen.
    if (!page || !page->IsActiveInHierarchy()) continue;
    page->SetActive(false);
    return true;
  }
  return false;
}

// The text is read when the button is clicked, not on each change.
void DebugHelper::AppendInputField(const std::string& content,
                                   std::function<void(const std::string&)> callback) {
  const auto input = node().Find<InputField>(content + "/Input");
  if (!input) return;
  UIExtensions::OnClick(*this, content + "/Button",
                        [input, callback = std::move(callback)] { callback(input->GetText()); });
}

void DebugHelper::AppendDropdown(const std::string& content, std::vector<DebugDropdown> options,
                                 std::function<void(const DebugDropdown&)> callback) {
  const auto button = node().Find<Button>(content + "/Button");
  const auto dropdown = node().Find<Dropdown>(content + "/Dropdown");
  if (!button || !dropdown) return;
  std::vector<std::string> titles;
  for (const DebugDropdown& option : options) titles.push_back(option.title);
  dropdown->SetOptions(std::move(titles));
  // Clearing drops earlier handlers, so filling the dropdown again replaces the action. It comes
  // before the check for no options, so that an emptied dropdown does not keep its old one.
  button->on_click.Clear();
  if (options.empty()) return;
  // The titles were added in the order of the options, so the dropdown's value is an index into
  // the copy held here.
  button->on_click.Add([=] { callback(options[dropdown->Value()]); });
}

// Like AppendInputField with two inputs, but the callback also gets the button's label, which it
// can use to show a result.
void DebugHelper::AppendInputField2(
    const std::string& content,
    std::function<void(const std::string&, const std::string&, Text&)> callback) {
  const auto label = node().Find<Text>(content + "/Button/Text");
  const auto first = node().Find<InputField>(content + "/Input1");
  const auto second = node().Find<InputField>(content + "/Input2");
  if (!label || !first || !second) return;
  UIExtensions::OnClick(*this, content + "/Button",
                        [=] { callback(first->GetText(), second->GetText(), *label); });
}

}  // namespace Quindle
