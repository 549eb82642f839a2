/*
 * Builds a text box from a prefab under the UIEffectHelper's node and destroys it when editing
 * ends.
 */
#include "framework/ui/touch_screen_keyboard_helper.h"

#include "engine/core/input.h"
#include "engine/ui/input_field.h"
#include "framework/scenes/ui_effect_helper.h"

namespace Lumbrix {

void TouchScreenKeyboardHelper::StartKeyboard(std::string default_text,
                                              std::function<void(const std::string&)> callback) {
  constexpr int kMostCharacters = 50;
  const Ref<Node> box = Instantiate("kit_text_area", UIEffectHelper::Get().node());
  box->SetName("touch_screen_keyboard");
  InputField& field = *box->Get<InputField>();
  field.limit = kMostCharacters;
  field.SetPlaceholder(std::move(default_text));
  // The listener holds the box and the callback itself, since this function returns before
  // anything is typed.
  field.on_end_edit.Add([box, callback = std::move(callback)](const std::string& typed) {
    if (!typed.empty() && !PerWorld<Input>().KeyPressed(Key::kEscape)) Call(callback, typed);
    box->Destroy();
  });
  // Comes last, so that the limit, the hint and the listener are in place when editing starts.
  field.BeginEditing();
}

}  // namespace Lumbrix
