// What stands between the player and the next level when their chapter is finished.

#include "flow/hub/chapter_view_scene.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/localization/localization_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {

// The callback runs just when a next chapter is known and this one is not yet completed. The other
// ways out show a toast or turn to NewChapter, so a caller must not count on being called back.
void MySolitaireHelper::PlayLevel(const ChapterConfig& chapter_config, const Action& callback) {
  using MemoryStringExtensions::ShowAsToast;
  const std::optional<ChapterConfig> next = GetNextChapterConfig();
  if (!next) return ShowAsToast(Localize("message_comingsoon"));
  if (!ChapterCompleted(chapter_config)) return Call(callback);
  if (!next->VersionAvailable()) return ShowAsToast(Localize("message_low_version"));
  if (!next->AssetAvailable()) return ShowAsToast(Localize("message_downloading"));
  NewChapter(chapter_config);
}

// Returns false, and opens no view, when ChapterToOpen has nothing to offer for this chapter.
bool MySolitaireHelper::NewChapter(const ChapterConfig& chapter_config) {
  const std::optional<ChapterConfig> next = ChapterToOpen(chapter_config);
  if (next) ChapterViewScene::Open()->StartView(chapter_config, next);
  return next.has_value();
}

}  // namespace Quindle
