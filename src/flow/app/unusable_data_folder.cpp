/*
 * Builds one message from the kind of trouble and shows it in a box whose button quits the
 * application. The kind picks the wording, and for a folder that cannot be written the refusal,
 * the refused file and the kept file refine it. Paths and names pass through the shown_path
 * helpers before they enter a message.
 */
#include "flow/app/unusable_data_folder.h"

#include <filesystem>

#include "flow/app/refusal_words.h"
#include "flow/app/shown_path.h"
#include "flow/scenes/message_box_scene.h"
#include "flow/shipped_bundles.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/printable.h"
#include "services/platform/platform_helper.h"

namespace Quindle {

namespace {

// In the player's words where they can say it, and in the system's where not.
std::string ShownReason(const std::string& reason, const std::string& refused_file,
                        Platform::Refusal why) {
  const std::string words = RefusalWords(why);
  // Without words for the refusal the system's text stands alone, and the refused file is not
  // added to it.
  if (words.empty()) return Platform::Printable(reason);
  // With kNoRoom and a refused file "a.dat", the result joins that name and the words for no room;
  // with no file it is the words alone.
  if (refused_file.empty()) return words;
  return Localize("reason_of_file", ShownName(refused_file), words);
}

std::string Explanation(DataFolderTrouble trouble, const std::string& folder,
                        const std::string& reason, const std::string& kept_as,
                        const std::string& refused_file, Platform::Refusal why) {
  const std::string shown_folder = ShownPath(folder);
  // The two early cases return before the refusal is looked at, so `why`, `refused_file` and
  // `kept_as` have no effect on them.
  if (trouble == DataFolderTrouble::kInUse) {
    return Localize("message_data_folder_in_use", shown_folder);
  }
  if (trouble == DataFolderTrouble::kCannotRead) {
    // The reason is the name of the file.
    return Localize("message_data_folder_unreadable", shown_folder, ShownName(reason));
  }
  const std::string shown_reason = ShownReason(reason, refused_file, why);
  // An empty `kept_as` means that no file was moved. Otherwise its last part is shown:
  // "/data/save.old" gives "save.old".
  if (kept_as.empty())
    return Localize("message_data_folder_unwritable", shown_folder, shown_reason);
  // It lies in that folder.
  return Localize("message_data_folder_unwritable_kept", shown_folder, shown_reason,
                  ShownName(std::filesystem::path(kept_as).filename().string()));
}

}  // namespace

void LaunchWithoutDataFolder(DataFolderTrouble trouble, const std::string& folder,
                             const std::string& reason, const std::string& kept_as,
                             const std::string& refused_file, Platform::Refusal why) {
  LoadShippedBundles();
  const std::string message = Explanation(trouble, folder, reason, kept_as, refused_file, why);
  const auto box = MySceneManager::GetFront().Popup<MessageBoxScene>(MessageBoxScene::kOneButton);
  box->StartMessage(Localize("title_save_replaced"), message, Localize("btn_quit_game"), false,
                    [](bool) { PlatformHelper::ApplicationQuit(); });
}

}  // namespace Quindle
