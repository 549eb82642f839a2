#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debug/panel/debug_helper.h"

namespace Quindle {

// Wires the debug panel's page of cheats, and is not needed afterwards. A control is named by its
// path in the page's list. Each group below has its own file, cheats_<group>.cpp.
class CheatPage {
 public:
  explicit CheatPage(DebugHelper& panel) : panel(panel) {}

  void Build();

 private:
  void WireGame();      // time, language, progress and boosters
  void WireSave();      // the save document and its cloud copy
  void WireLevels();    // starting and ending levels
  void WireFeatures();  // popups and side games, out of turn

  void OnPress(const std::string& control, Action action);
  void OnText(const std::string& control, std::function<void(const std::string&)> callback);
  // Does nothing for a text that is not a whole number.
  void OnNumber(const std::string& control, std::function<void(int)> callback);
  void OnChoice(const std::string& control, std::vector<DebugDropdown> options,
                std::function<void(const std::string&)> callback);
  Ref<Node> List() const;
  // A child named "group_..." folds and unfolds those after it, up to the next such.
  void FoldGroups();

  DebugHelper& panel;
};

}  // namespace Quindle
