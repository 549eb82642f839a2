#include "flow/app/unusable_data_folder.h"

#include "flow/scenes/message_box_scene.h"
#include "flow/shipped_bundles.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "services/platform/platform_helper.h"

namespace Quindle {

namespace {

std::string Explanation(DataFolderTrouble trouble, const std::string& folder,
                        const std::string& reason, const std::string& kept_as) {
  if (trouble == DataFolderTrouble::kInUse) return Localize("message_data_folder_in_use", folder);
  if (kept_as.empty()) return Localize("message_data_folder_unwritable", folder, reason);
  return Localize("message_data_folder_unwritable_kept", folder, reason, kept_as);
}

}  // namespace

void LaunchWithoutDataFolder(DataFolderTrouble trouble, const std::string& folder,
                             const std::string& reason, const std::string& kept_as) {
  LoadShippedBundles();
  const std::string message = Explanation(trouble, folder, reason, kept_as);
  const auto box = MySceneManager::GetFront().Popup<MessageBoxScene>(MessageBoxScene::kOneButton);
  box->StartMessage(Localize("title_save_replaced"), message, Localize("btn_quit_game"), false,
                    [](bool) { PlatformHelper::ApplicationQuit(); });
}

}  // namespace Quindle
