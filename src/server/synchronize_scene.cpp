/*
 * Fills two panels, one from the current save and one from the server's copy, and carries out the
 * player's choice. Each choose button leads through Confirm, which opens the typed confirmation,
 * to Keep, which closes the scene and replaces the local save if the server's was chosen. The
 * scene owns the server's copy until then. Keep also hands control back to SynchronizeHelper,
 * whose flags hold uploads back while the choice is open.
 */
#include "server/synchronize_scene.h"

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/my_quindle_helper.h"
#include "framework/extensions/date_time_extensions.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "server/synchronize_confirm_scene.h"
#include "server/synchronize_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

void ShowChapter(Node& content, const GameDataHelper& document) {
  const std::optional<ChapterConfig> chapter = MySolitaireHelper::GetPlayChapterConfig(document);
  // A save without a current chapter gets blank labels, and the thumbnail is left as the template
  // has it.
  UIExtensions::SetText(content, "play_chapter_bk/label", chapter ? chapter->multi_language() : "");
  UIExtensions::SetText(
      content, "play_chapter_level_star/label",
      chapter ? std::to_string(MySolitaireHelper::GetChapterData(*chapter, document).play_stars)
              : "");
  if (!chapter) return;

  SpriteRef thumbnail = LoaderHelper::TryGetAsset<Sprite>(chapter->room_bundles_details,
                                                          "chapter_thumbnail_small.png");
  // The chapter's own bundle may not be on this device, above all for a server copy that is
  // further along, so a default picture stands in.
  if (!thumbnail) thumbnail = LoaderHelper::GetAsset<Sprite>("chapter_thumbnail_small_default.png");
  content.Find<Image>("play_chapter_bk/play_chapter/play_chapter_thumbnail")->SetSprite(thumbnail);
}

std::string Description(const GameDataHelper& document, bool online) {
  const DateTime time = document.GetDataTime();
  // Only the year is compared, so a time a few hours after the minimum still reads as never
  // uploaded.
  return Localize(online ? "online_data_desc" : "local_data_desc",
                  time.Year() == DateTime::MinValue().Year()
                      ? Localize("data_never_uploaded")
                      : DateTimeExtensions::ToLongDateString2(time));
}

}  // namespace

REGISTER_COMPONENT(SynchronizeScene);

void SynchronizeScene::StartChooser(GameDataHelper online_data, Action callback) {
  // Stored before the panels are filled, because the second one reads it, and kept because Keep
  // saves it much later.
  server_copy = std::move(online_data);
  on_chosen = std::move(callback);
  UpdateGameData("normal_canvas/bg/data_1", GameDataHelper::Get(), false);
  UpdateGameData("normal_canvas/bg/data_2", *server_copy, true);
}

void SynchronizeScene::UpdateGameData(const std::string& root_path, const GameDataHelper& document,
                                      bool online) {
  Node& panel = *node().Find(root_path);
  ShowChapter(*panel.Find("content"), document);
  const std::int64_t coins = MyBoosterHelper::GetBoosterNumber(document, "booster_coins");
  UIExtensions::SetText(panel, "content/booster_coins/label",
                        StringExtension::ToMiddleString(coins));
  UIExtensions::SetText(panel, "desc", Description(document, online));
  Layout::RebuildNow(panel);
  // Each button remembers its side: data_1 passes false for the local save, data_2 true for the
  // server's.
  OnClick(root_path + "/choose_btn", [this, online] { Confirm(online); });
}

void SynchronizeScene::Confirm(bool online) {
  // Leaving the confirmation without confirming runs nothing, so the chooser stays open and either
  // side can still be picked.
  MySceneManager::GetFront()
      .Popup<SynchronizeConfirmScene>(SynchronizeConfirmScene::kTemplate,
                                      SceneEffects::ScaleFadeInEffect,
                                      SceneEffects::ScaleFadeOutEffect)
      ->StartConfirm(Localize(online ? "message_choose_online" : "message_choose_local"),
                     Guard([this, online] { Keep(online); }));
}

void SynchronizeScene::Keep(bool online) {
  // If the scene cannot close, nothing is replaced, which keeps a repeated confirmation from
  // acting twice.
  if (!CloseSelf()) return;
  if (online) {
    // The order matters: the copy is written out, the running game reloads its data from it, and
    // only then does the game restart on the new data.
    server_copy->Save();
    GameDataHelper::Get().Reload();
    MyQuindleHelper::ResetApplication();
  }
  // Must precede the upload, which is turned away while is_choosing is set. It also keeps OnUpdate
  // from seeing the closed scene as an unanswered question.
  SynchronizeHelper::Get().ResetSynchronize();
  SynchronizeHelper::Get().Upload(false);
  // Last, so that the callback finds the chosen save in place and uploads open; after a login
  // change it removes the pending mark.
  Call(on_chosen);
}

}  // namespace Quindle
