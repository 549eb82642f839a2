#include "flow/app/recovery_notice.h"

#include "flow/scenes/message_box_scene.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/preferences.h"

namespace Quindle {
namespace {

std::string Explanation(const Platform::Recovery& recovery) {
  const std::string kept_as = recovery.kept_as.string();
  if (recovery.start == Platform::Recovery::Start::kAfresh) {
    return Localize("message_save_afresh", kept_as);
  }
  return kept_as.empty() ? Localize("message_save_missing")
                         : Localize("message_save_restored", kept_as);
}

}  // namespace

void TellOfReplacedSave(Action done) {
  Platform::Preferences& preferences = GetHost().preferences();
  if (!preferences.recovery()) return Call(done);

  LogWarning("the saved game was replaced: " + preferences.recovery()->problem);
  const auto box = MySceneManager::GetFront().Popup<MessageBoxScene>(
      MessageBoxScene::kOneButton, SceneEffects::ScaleFadeInEffect,
      SceneEffects::ScaleFadeOutEffect);
  box->StartMessage(Localize("title_save_replaced"), Explanation(*preferences.recovery()),
                    Localize("btn_ok"), false, [box, done = std::move(done), &preferences](bool) {
                      // Once, however often the game starts again on these preferences.
                      preferences.ForgetRecovery();
                      box->CloseSelf();
                      Call(done);
                    });
}

}  // namespace Quindle
