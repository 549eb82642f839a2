#include "flow/scenes/play_scene.h"

#include "engine/engine.h"
#include "framework/helpers/loader_helper.h"
#include "solitaire/configs/chapter_config.h"

namespace Quindle {

REGISTER_COMPONENT(PlayScene);

void PlayScene::StartPlay(const ChapterConfig& chapter_config, const SolitaireStart&,
                          std::function<void(const SolitaireResult&)>) {
  CreateBackground(chapter_config);
}

void PlayScene::CreateBackground(const ChapterConfig& chapter_config) {
  const Ref<Node> canvas = node().Find("background_canvas");
  const auto background =
      LoaderHelper::GetAsset<Template>(chapter_config.room_bundles_details, "play_background");
  if (canvas && background) Instantiate(background, canvas)->SetAsFirstSibling();
}

}  // namespace Quindle
