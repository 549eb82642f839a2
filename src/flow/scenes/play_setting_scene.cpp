#include "flow/scenes/play_setting_scene.h"

#include "engine/engine.h"
#include "flow/scenes/play_scene.h"
#include "framework/audio/audio_helper.h"
#include "framework/ui/ui_toggle.h"
#include "services/notifications/notification_helper.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

REGISTER_COMPONENT(PlaySettingScene);

void PlaySettingScene::StartPlaySetting(SolitaireBoard& solitaire_board) {
  OnClick("normal_canvas/bg/buttons/quit_btn", [this, board = Ref(solitaire_board)] {
    CloseSelf();
    if (board) PlayScene::StartQuitGameConfirm(*board);
  });
  WireToggle("btn_sound", AudioHelper::GetSound().IsMuteVolume(),
             [](bool off) { AudioHelper::GetSound().SetMuteVolume(off); });
  WireToggle("btn_music", AudioHelper::GetMusic().IsMuteVolume(),
             [](bool off) { AudioHelper::GetMusic().SetMuteVolume(off); });
  WireToggle("btn_notification", !NotificationHelper::IsNotificationable(),
             [](bool off) { NotificationHelper::SetNotificationable(!off); });
  OnClick("normal_canvas/bg/close_btn", [this] { CloseSelf(); });
}

void PlaySettingScene::WireToggle(const std::string& name, bool off,
                                  std::function<void(bool)> changed) {
  if (const auto toggle = node().Find<UIToggle>("normal_canvas/bg/buttons/" + name)) {
    toggle->SetState(off, std::move(changed));
  }
}

}  // namespace Quindle
