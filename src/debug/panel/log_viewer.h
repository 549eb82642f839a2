#pragma once

#include <string>
#include <vector>

#include "debug/panel/captured_log.h"

namespace Engine {
class Text;
}

namespace Quindle {

class DebugHelper;
class RecyclingList;

// The debug panel's log page, on the panel's top node. It captures the engine's log from its start
// on, lists what passes the two filters, and shows a tapped message in full.
class LogViewer final : public Component {
 public:
  void StartViewer(DebugHelper& panel);

 private:
  void OnUpdate() override;
  void WireFilters(DebugHelper& panel);
  void WireDetails();
  void FillRow(Node& row, const DebugInfo& info);

  CapturedLog logs;
  LogLevel log_level = LogLevel::kWarning;
  std::string log_filter;
  std::vector<DebugInfo> view;
  // Messages come at any moment, even while the tree is drawn, so the list follows at its leisure.
  bool view_is_stale = false;

  Ref<RecyclingList> list;
  Ref<Node> details;
  Ref<Text> detail_text;
};

}  // namespace Quindle
