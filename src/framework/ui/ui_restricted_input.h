#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Lumbrix {

// A value that two buttons step up and down. The callback hears it after every click.
class UIRestrictedInput final : public Component {
 public:
  using Callback = std::function<void(int)>;

  void Bind(Fields& fields) override;

  // Stops at both ends.
  void SetNumbers(int min, int max, int default_value, Callback callback);
  // The value is a place in the list, and wraps round. Throws for a default outside the list.
  void SetStrings(std::vector<std::string> arrays, int default_value, Callback callback);

 private:
  void OnCreated() override;

  Ref<Button> up_button;
  Ref<Button> down_button;
  Ref<Text> number_label;
  int value = 0;
  Callback step_by;
};

}  // namespace Lumbrix
