// Cheats that copy, replace and restore the save document.

#include "debug/panel/cheat_page.h"
#include "flow/my_quindle_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/clipboard.h"
#include "platform/random.h"
#include "server/synchronize_helper.h"
#include "server/synchronize_scene.h"

namespace Quindle {
namespace {

// A text that is not a JSON object changes nothing.
void ReplaceSave(const std::string& text) {
  // An empty text is turned away before parsing, so pressing the button with an empty box leaves
  // the save alone.
  const std::optional<GameDataHelper> document =
      text.empty() ? std::nullopt : GameDataHelper::Get(text);
  // The document in use is reloaded only after the new one has been saved; if saving fails,
  // neither the reload nor the restart happens.
  if (!document || !document->Save()) return;
  GameDataHelper::Get().Reload();
  MyQuindleHelper::ResetApplication();
}

void OfferEmptyCopy() {
  MySceneManager& front = MySceneManager::GetFront();
  // Closes a chooser that is still open, so that pressing again does not stack a second one.
  front.Close(typeid(SynchronizeScene));
  front.Popup<SynchronizeScene>(SynchronizeScene::kTemplate)
      ->StartChooser(*GameDataHelper::Get(""), nullptr);
}

// An empty box opens the chooser and an id with a hyphen is restored. Anything else is ignored:
// "ab-12" is looked up, "ab12" is not.
void Synchronize(const std::string& data_id) {
  if (data_id.empty()) return OfferEmptyCopy();
  if (data_id.find('-') != data_id.npos) SynchronizeHelper::Get().Restore(data_id);
}

// An empty box asks for a new random id.
void SetPlayerId(const std::string& id) {
  GameDataHelper::Get().UpdatePlayerId(id.empty() ? GetHost().random().NewGuid() : id);
}

}  // namespace

void CheatPage::WireSave() {
  OnPress("CopyGameDataButton",
          [] { GetHost().clipboard().SetText(GameDataHelper::Get().TOString()); });
  OnText("CloneGameDataButton", ReplaceSave);
  OnPress("ClearGameDataButton", [] { ReplaceSave("{}"); });
  OnText("SynchronizeButton", Synchronize);
  OnText("PlayerIdButton", SetPlayerId);
}

}  // namespace Quindle
