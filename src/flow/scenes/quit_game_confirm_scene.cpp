#include "flow/scenes/quit_game_confirm_scene.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "farm/boosters/booster_number_ui.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {

REGISTER_COMPONENT(QuitGameConfirmScene);

void QuitGameConfirmScene::StartQuitGameConfirm(const std::vector<BoosterConfig>& booster_configs,
                                                Action callback) {
  SetText("normal_canvas/bg/popup_title_big/title", Localize("level_quit_title"));
  SetText("normal_canvas/bg/message", Localize("level_quit_message"));
  if (const Ref<Node> rows = node().Find("normal_canvas/bg/boosters")) {
    rows->DestroyChildren();
    for (const BoosterConfig& config : booster_configs) BoosterNumberUI::CreateRow(config, rows);
    Layout::RebuildNow(*rows);
  }
  OnClick("normal_canvas/bg/buttons/quit_btn", [this, callback] {
    CloseSelf();
    if (callback) callback();
  });
  OnClick("normal_canvas/bg/buttons/play_btn", [this] { CloseSelf(); });
}

}  // namespace Quindle
