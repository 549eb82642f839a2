#pragma once

#include <map>
#include <optional>

#include "framework/scenes/base_scene.h"
#include "solitaire/configs/chapter_config.h"

namespace Quindle {

// The popup that lists all chapters. Given a chapter to unlock, it scrolls there, breaks the lock,
// moves the player in and hands out the finished chapter's reward.
class ChapterViewScene final : public BaseScene {
 public:
  // An empty one, over the default layer.
  static Ref<ChapterViewScene> Open();

  // The callback runs when the player closes the list, with true if there was nothing to unlock.
  void StartView(ChapterConfig chapter_config, std::optional<ChapterConfig> next_config = {},
                 std::function<void(bool)> callback = {});

 private:
  Routine StartViewLogic(ChapterConfig chapter_config, std::optional<ChapterConfig> next_config);
  Routine Unlock(ChapterConfig finished, ChapterConfig next);
  void BuildList(const ChapterConfig& current);

  // Each chapter's entry, by its identifier.
  std::map<std::string, Ref<Node>> play_chapters;
};

}  // namespace Quindle
