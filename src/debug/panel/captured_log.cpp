/*
 * Collects log messages for the debug panel, folding those of one group into a single entry, and
 * hands out filtered copies.
 */
#include "debug/panel/captured_log.h"

#include <algorithm>

namespace Quindle {

void CapturedLog::Capture(const LogEntry& entry, DateTime now) {
  const std::string& message = entry.message;
  const size_t end = message.starts_with("<group=") ? message.find('>') : message.npos;
  // A message without the prefix, or without a closing '>', is kept whole and never replaced.
  // "<group=fps>60" splits into the group "<group=fps>" and the text "60".
  if (end == message.npos) return logs.push_back({"", message, entry.level, now});

  DebugInfo info{message.substr(0, end + 1), message.substr(end + 1), entry.level, now};
  const auto earlier = std::ranges::find(logs, info.group, &DebugInfo::group);
  if (earlier == logs.end()) return logs.push_back(std::move(info));
  // Only the text changes; position, level and time stay those of the group's first message.
  earlier->condition = std::move(info.condition);
}

std::vector<DebugInfo> CapturedLog::Select(LogLevel least, std::string_view text) const {
  std::vector<DebugInfo> selected;
  std::ranges::copy_if(logs, std::back_inserter(selected), [&](const DebugInfo& info) {
    return info.type >= least && info.condition.find(text) != std::string::npos;
  });
  return selected;
}

}  // namespace Quindle
