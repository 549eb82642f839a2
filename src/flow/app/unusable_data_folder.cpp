#include "flow/app/unusable_data_folder.h"

#include "flow/scenes/message_box_scene.h"
#include "flow/shipped_bundles.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "services/platform/platform_helper.h"

namespace Quindle {

void LaunchWithoutDataFolder(DataFolderTrouble trouble, const std::string& folder,
                             const std::string& reason) {
  LoadShippedBundles();
  const std::string message = trouble == DataFolderTrouble::kInUse
                                  ? Localize("message_data_folder_in_use", folder)
                                  : Localize("message_data_folder_unwritable", folder, reason);
  const auto box = MySceneManager::GetFront().Popup<MessageBoxScene>(MessageBoxScene::kOneButton);
  box->StartMessage(Localize("title_save_replaced"), message, Localize("btn_quit_game"), false,
                    [](bool) { PlatformHelper::ApplicationQuit(); });
}

}  // namespace Quindle
