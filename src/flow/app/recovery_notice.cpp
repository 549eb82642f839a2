/*
 * Turns the recovery record in the preferences into one message and shows it in a one-button box.
 * The record decides the path: without one, the caller's action runs at once; with one, the action
 * waits for the button. The press forgets the record, closes the box and then carries on.
 */
#include "flow/app/recovery_notice.h"

#include "flow/app/shown_path.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/preferences.h"
#include "platform/printable.h"

namespace Quindle {
namespace {

std::string Explanation(const Platform::Recovery& recovery) {
  using enum Platform::Recovery::Start;
  using enum Platform::Recovery::Cause;
  // Tested first, because the messages below name the kept file and its folder, and an empty path
  // has neither.
  if (recovery.kept_as.empty()) return Localize("message_save_missing");
  const std::string name = ShownName(recovery.kept_as.filename().string());
  const std::string folder = ShownPath(recovery.kept_as.parent_path().string());
  const auto told = [&](const char* key) { return Localize(key, name, folder); };
  if (recovery.cause == kSideFile) return told("message_save_side_file");
  // The order matters: a foreign save is settled here, so with kFromFile it reads as restored and
  // never reaches the salvaged message.
  if (recovery.cause == kForeign) {
    return told(recovery.start == kAfresh ? "message_save_foreign_afresh"
                                          : "message_save_foreign_restored");
  }
  if (recovery.start == kFromFile) return told("message_save_salvaged");
  return told(recovery.start == kAfresh ? "message_save_afresh" : "message_save_restored");
}

}  // namespace

void TellOfReplacedSave(Action done) {
  Platform::Preferences& preferences = GetHost().preferences();
  if (!preferences.recovery()) return Call(done);

  LogWarning("the saved game was replaced: " +
             Platform::Printable(preferences.recovery()->problem));
  const auto box = MySceneManager::GetFront().Popup<MessageBoxScene>(
      MessageBoxScene::kOneButton, SceneEffects::ScaleFadeInEffect,
      SceneEffects::ScaleFadeOutEffect);
  // The callback holds the preferences by reference, so they must outlive the box.
  box->StartMessage(Localize("title_save_replaced"), Explanation(*preferences.recovery()),
                    Localize("btn_ok"), false, [box, done = std::move(done), &preferences](bool) {
                      // Once, however often the game starts again on these preferences.
                      preferences.ForgetRecovery();
                      box->CloseSelf();
                      Call(done);
                    });
}

}  // namespace Quindle
