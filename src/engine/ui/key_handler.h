#pragma once

#include <string_view>

#include "platform/input_event.h"

namespace Engine {

// A component that can hold the keyboard focus; see `EventSystem::SetFocus`.
class KeyHandler {
 public:
  virtual void OnKey(Platform::Key key) = 0;
  virtual void OnTextTyped(std::string_view typed) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyHandler() = default;
};

}  // namespace Engine
