/*
 * Fills the give-up popup from the stakes it is handed: the losses decide the message and whether
 * rows are shown, and the kept coins have a line of their own. The stakes are read only during the
 * call; the buttons hold on to nothing but the callback.
 */
#include "flow/scenes/quit_game_confirm_scene.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "farm/boosters/booster_number_ui.h"
#include "framework/extensions/string_extension.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {

REGISTER_COMPONENT(QuitGameConfirmScene);

void QuitGameConfirmScene::StartQuitGameConfirm(const GiveUpStakes& stakes, Action callback) {
  SetText("normal_canvas/bg/popup_title_big/title", Localize("level_quit_title"));
  const bool loses = !stakes.lost.empty();
  SetText("normal_canvas/bg/message",
          Localize(loses ? "level_quit_message" : "level_quit_nothing_lost"));
  const Ref<Node> rows = node().Find("normal_canvas/bg/boosters");
  if (rows) {
    rows->SetActive(loses);
    // Clears whatever rows are there already, which would otherwise stand among the new ones.
    rows->DestroyChildren();
    for (const BoosterConfig& config : stakes.lost) BoosterNumberUI::CreateRow(config, rows);
    Layout::RebuildNow(*rows);
  }
  // The same figure that the level failed screen then grants; in the list's place when it is empty.
  if (const Ref<Node> kept = node().Find("normal_canvas/bg/kept")) {
    kept->SetActive(stakes.kept_coins > 0);
    if (rows && !loses) kept->SetAnchoredPosition(rows->AnchoredPosition());
    SetText("normal_canvas/bg/kept",
            Localize("level_quit_kept", StringExtension::ToLongString(stakes.kept_coins)));
  }
  // Closes first and then gives up. An empty callback is allowed, and the popup then just closes.
  OnClick("normal_canvas/bg/buttons/quit_btn", [this, callback] {
    CloseSelf();
    if (callback) callback();
  });
  OnClick("normal_canvas/bg/buttons/play_btn", [this] { CloseSelf(); });
}

}  // namespace Quindle
