/*
 * Keeps the continue button disabled until the typed text matches a localized word, then closes
 * the scene and runs the callback. The close button leaves without running it.
 */
#include "server/synchronize_confirm_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {

REGISTER_COMPONENT(SynchronizeConfirmScene);

void SynchronizeConfirmScene::StartConfirm(std::string message, Action callback) {
  const std::string word = Localize("facebook_syn_confirm_btn");
  SetText("normal_canvas/bg/popup_desc", std::move(message));
  SetText("normal_canvas/bg/hint", Localize("message_type_to_confirm", word));

  const Ref<Button> go_on = node().Find<Button>("normal_canvas/bg/btn_continue");
  // Disabled by hand at the start, since the check below runs only once the text changes.
  UIExtensions::SetInteractable(*go_on, false);
  node()
      .Find<InputField>("normal_canvas/bg/content")
      ->on_value_changed.Add(this, [go_on, word](const std::string& typed) {
        using StringExtension::ToLower;
        // Case is ignored on both sides: for the word "Yes", "yes" and "YES" pass and "ye" does
        // not. Further typing can disable the button again.
        UIExtensions::SetInteractable(*go_on, ToLower(typed) == ToLower(word));
      });
  go_on->on_click.Add(this, [this, callback = std::move(callback)] {
    // The callback depends on the close succeeding, so a click on a scene that cannot close
    // confirms nothing.
    if (CloseSelf()) Call(callback);
  });
  OnClick("normal_canvas/bg/close_btn",
          [this] { CloseSelf(SceneEffects::ScaleFadeOutEffect, SceneEffects::ScaleFadeInEffect); });
}

}  // namespace Quindle
