/*
 * Keeps a value and its label in step with two buttons. SetNumbers and SetStrings each store a
 * stepping function in `step_by`, and the button listeners, added once, call whichever is current,
 * so changing the mode leaves the buttons alone.
 */
#include "framework/ui/ui_restricted_input.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIRestrictedInput);

void UIRestrictedInput::Bind(Fields& fields) {
  fields("up_button", up_button)("down_button", down_button)("number_label", number_label);
}

void UIRestrictedInput::SetNumbers(int min, int max, int default_value, Callback callback) {
  number_label->SetText(std::to_string(default_value));
  value = default_value;
  step_by = [this, min, max, callback](int step) {
    // With a max of 5, a step up from 5 stays at 5, and the callback still hears 5.
    value = step > 0 ? std::min(max, value + 1) : std::max(min, value - 1);
    number_label->SetText(std::to_string(value));
    Call(callback, value);
  };
}

void UIRestrictedInput::SetStrings(std::vector<std::string> arrays, int default_value,
                                   Callback callback) {
  // Comes first, so that a default outside the list throws before any state has changed.
  number_label->SetText(arrays.at(default_value));
  value = default_value;
  step_by = [this, arrays = std::move(arrays), callback](int step) {
    const int count = static_cast<int>(arrays.size());
    // Adding the count keeps the sum from going negative: with 4 entries, a step down from 0 gives
    // (0 + 4 - 1) % 4 = 3.
    value = (value + count + step) % count;
    number_label->SetText(arrays[value]);
    Call(callback, value);
  };
}

void UIRestrictedInput::OnCreated() {
  // Copies, because a callback may set the input up anew.
  up_button->on_click.Add(this, [this] { Call(Callback(step_by), 1); });
  down_button->on_click.Add(this, [this] { Call(Callback(step_by), -1); });
}

}  // namespace Lumbrix
