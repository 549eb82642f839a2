#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class Selectable;
}

namespace Lumbrix {

// Puts a spinner on a button or a panel while a request runs.
class MyUIHelper {
 public:
  // The spinner takes the label's place, and the button stops working. Null is ignored.
  static void AppendButtonLoading(const Ref<Selectable>& button, bool gray_button = true);
  static void DeleteButtonLoading(const Ref<Selectable>& button);

  static void AppendLoading(Node& parent);
  static void DeleteLoading(Node& parent);
};

}  // namespace Lumbrix
