#pragma once

#include <functional>
#include <string>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Asks for a short text in a box over everything, with the on-screen keyboard where there is one.
class TouchScreenKeyboardHelper {
 public:
  // `default_text` is the hint in the empty box. A press beside the box hands over what was typed,
  // if anything; Escape drops it.
  static void StartKeyboard(std::string default_text,
                            std::function<void(const std::string&)> callback);
};

}  // namespace Lumbrix
