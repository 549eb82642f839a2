#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/delay_behaviour.h"

namespace Engine {
class Text;
}

namespace Quindle {

class PlayScene;

// One choice of a drop-down: what its handler gets, and what the tester sees.
struct DebugDropdown {
  std::string content;
  std::string title;
};

// The testers' panel, which lies over the game for the rest of the run once the support form has
// opened it. It has a page with the log and a page of cheats. Paths lead from its top node, and a
// control that the template lacks is skipped.
class DebugHelper final : public DelayBehaviour {
 public:
  // Whether this is the pattern of --debug-code with today's month as {0} and day as {1}. Without
  // that option no text is.
  static bool IsAccessCode(std::string_view text);
  static DebugHelper& Get();
  // Wires the panel. Later calls do nothing.
  void Initialized();

  // Each control is a node with a "Button", and acts only when that is pressed. Beside it lies an
  // "Input", a "Dropdown", or "Input1" and "Input2".
  void AppendInputField(const std::string& content,
                        std::function<void(const std::string&)> callback);
  void AppendDropdown(const std::string& content, std::vector<DebugDropdown> options,
                      std::function<void(const DebugDropdown&)> callback);
  void AppendInputField2(
      const std::string& content,
      std::function<void(const std::string&, const std::string&, Text& label)> callback);

  // Starts a level free of charge, and records neither that nor its result. Calls back with the
  // play screen.
  static void PlayLevel(int play_level, bool tutorial_level,
                        std::function<void(PlayScene&)> callback = {});

 private:
  void WirePage(std::string_view button, std::string_view page);
  bool OnBackKey();

  bool is_initialized = false;
};

}  // namespace Quindle
