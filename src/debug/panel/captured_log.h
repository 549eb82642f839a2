#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

// One message of the log.
struct DebugInfo {
  std::string group;  // empty unless later messages replace this one's text
  std::string condition;
  LogLevel type = LogLevel::kInfo;
  DateTime now;
};

// Every message that the debug panel has heard, oldest first. A message that starts with
// "<group=NAME>" takes the place of the earlier one of that group, so that a value can be watched
// without flooding the list.
class CapturedLog {
 public:
  void Capture(const LogEntry& entry, DateTime now);
  void Clear() { logs.clear(); }
  // Those that are at least this grave and contain the text.
  std::vector<DebugInfo> Select(LogLevel least, std::string_view text) const;

 private:
  std::vector<DebugInfo> logs;
};

}  // namespace Quindle
