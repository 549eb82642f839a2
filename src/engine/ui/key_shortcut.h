#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/input_event.h"

namespace Engine {

// Lets a key press the control on its node, as a desktop player expects of the obvious button of a
// screen: Enter on "Next", Space on a machine's lever. The key acts only where a tap would: on a
// control that is in sight, that nothing covers and whose screen takes input. Of several that
// could, the one shown last is pressed. A field being typed in keeps its keys.
class KeyShortcut final : public Component {
 public:
  void Bind(Fields& fields) override;

  // Presses the control that the key belongs to now; false when none could be pressed.
  static bool Press(Platform::Key pressed);

  // "enter" or "space".
  std::string key = "enter";

 private:
  bool IsFor(Platform::Key pressed) const;
  void OnEnable() override;
  void OnDisable() override;
  bool Reachable() const;
};

}  // namespace Engine
