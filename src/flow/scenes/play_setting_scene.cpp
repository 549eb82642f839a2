/*
 * Connects the buttons and switches of the popup that opens over a running level.
 */
#include "flow/scenes/play_setting_scene.h"

#include "engine/engine.h"
#include "flow/scenes/play_scene.h"
#include "flow/settings/setting_switches.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

REGISTER_COMPONENT(PlaySettingScene);

void PlaySettingScene::StartPlaySetting(SolitaireBoard& solitaire_board) {
  // Closes this popup before asking, so that the question does not stack on top of it.
  OnClick("normal_canvas/bg/buttons/quit_btn", [this, board = Ref(solitaire_board)] {
    CloseSelf();
    if (board) PlayScene::StartQuitGameConfirm(*board);
  });
  WireSettingSwitches(node().Find("normal_canvas/bg/buttons"));
  OnClick("normal_canvas/bg/close_btn", [this] { CloseSelf(); });
}

}  // namespace Quindle
