/*
 * Keeps a filtered copy of the captured log on show in a recycling list. New entries, filter
 * changes and clearing only mark the view as stale; OnUpdate then selects the entries again and
 * gives the list its new count. The list asks for rows by index into that copy, and a tapped row
 * opens the detail view. StartViewer has to run first, since it finds the nodes and connects all
 * of this.
 */
#include "debug/panel/log_viewer.h"

#include <fmt/format.h>

#include "debug/panel/debug_helper.h"
#include "debug/panel/recycling_list.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/my_system_helper.h"
#include "platform/clipboard.h"

namespace Quindle {
namespace {

// The hour is not padded but the minute is, so five past nine reads 9:05.
std::string ShortTime(DateTime time) { return fmt::format("{}:{:02}", time.Hour(), time.Minute()); }

std::string Coloured(const DebugInfo& info) {
  const char* color = info.type >= LogLevel::kHandledError ? "red"
                      : info.type == LogLevel::kWarning    ? "yellow"
                                                           : "white";
  return fmt::format("<color={}>{}</color>", color, info.condition);
}

LogLevel LevelOf(const DebugDropdown& option) {
  if (option.content == "1") return LogLevel::kWarning;
  // Errors of either kind.
  return option.content == "2" ? LogLevel::kHandledError : LogLevel::kInfo;
}

}  // namespace

void LogViewer::StartViewer(DebugHelper& panel) {
  list = node().Find<RecyclingList>("LogView");
  details = node().Find("LogDetailView");
  detail_text = node().Find<Text>("LogDetailView/Viewport/Content/Text");
  // Nothing is wired after this return, so `view_is_stale` stays false and OnUpdate never touches
  // a missing list.
  if (!list || !detail_text) return;

  WireDetails();
  WireFilters(panel);
  list->fill_row = [this](Node& row, int index) { FillRow(row, view[index]); };
  PerWorld<Log>().on_entry.Add(this, [this](const LogEntry& entry) {
    logs.Capture(entry, MySystemHelper::Now());
    view_is_stale = true;
  });
}

void LogViewer::OnUpdate() {
  // While the list is hidden the flag stays set, so changes pile up and cost one selection when it
  // is shown again.
  if (!view_is_stale || !list->node().IsActive()) return;
  view_is_stale = false;
  // The view and the item count change together, which keeps each index that the list passes to
  // `fill_row` within `view`.
  view = logs.Select(log_level, log_filter);
  list->SetItemCount(static_cast<int>(view.size()));
}

void LogViewer::WireFilters(DebugHelper& panel) {
  panel.AppendDropdown("LogView/layouts/LogTypeButton",
                       {{"1", "黄色警告"}, {"2", "红色警告"}, {"0", "全部"}},
                       [this](const DebugDropdown& option) {
                         log_level = LevelOf(option);
                         view_is_stale = true;
                       });
  panel.AppendInputField("LogView/layouts/LogFilterButton", [this](const std::string& text) {
    log_filter = text;
    view_is_stale = true;
  });
  UIExtensions::OnClick(*this, "LogView/layouts/ClearButton", [this] {
    logs.Clear();
    view_is_stale = true;
  });
}

void LogViewer::WireDetails() {
  UIExtensions::OnClick(*this, "LogDetailView/Viewport/Content/Buttons/BackButton",
                        [this] { details->SetActive(false); });
  UIExtensions::OnClick(*this, "LogDetailView/Viewport/Content/Buttons/CopyButton",
                        [this] { GetHost().clipboard().SetText(detail_text->GetText()); });
}

void LogViewer::FillRow(Node& row, const DebugInfo& info) {
  row.InChildren<Text>()->SetText("<" + ShortTime(info.now) + ">:" + Coloured(info));
  Event<>& on_click = row.Get<Button>()->on_click;
  // Rows are reused for other items. Without this, a tap would also run the handlers of the
  // messages that the row held before.
  on_click.Clear();
  // Holds its own copy of the message, because `view` is replaced at the next selection while the
  // row may still be tapped.
  on_click.Add(this, [this, info] {
    details->SetActive(true);
    detail_text->SetText(ShortTime(info.now) + ":" + Coloured(info) + "\n");
  });
}

}  // namespace Quindle
