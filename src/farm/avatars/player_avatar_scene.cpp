/*
 * Fills a popup with one entry for each avatar name in a text file, plus the profile picture when
 * logged in. StartPlayerAvatar builds the entries and AddEntry ties each to the shared choice: a
 * click changes it, and choice_changed makes the entries redraw their marks. The profile is
 * updated from the choice when the player confirms, not on each click.
 */
#include "farm/avatars/player_avatar_scene.h"

#include "data/quindle_player_helper.h"
#include "engine/ui/button.h"
#include "farm/avatars/player_avatar_ui.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "services/social/facebook_mananger.h"

namespace Quindle {

REGISTER_COMPONENT(PlayerAvatarScene);

Ref<PlayerAvatarScene> PlayerAvatarScene::Open() {
  return MySceneManager::GetDefault().Popup<PlayerAvatarScene>("player_avatar_scene");
}

void PlayerAvatarScene::StartPlayerAvatar(Action callback) {
  choice = QuindlePlayerHelper::Get().device_farm_player()->player_avatar.value_or("");
  const std::string names = LoaderHelper::GetText("player_avatas.txt").value_or("");
  for (const std::string& line : StringExtension::Split(names, '\n')) {
    const std::string name(StringExtension::Trim(line));
    if (!name.empty()) AddEntry(name).UpdatePlayer(name);
  }
  if (FacebookMananger::Get().IsLogin()) {
    AddEntry("").UpdateFacebookPlayer(FacebookMananger::Get().UserId());
  } else if (choice.empty()) {
    // Without a login there is no entry for the empty name, so an empty choice would leave nothing
    // marked.
    choice = PlayerAvatarUI::kDefaultAvatar;
  }
  // Invoked once the entries exist, so the marks are right before the first click.
  choice_changed.Invoke();

  on_esc_click = Guard([this] { CloseSelf(); });
  OnClick("normal_canvas/bg/close_btn", on_esc_click);
  OnClick("normal_canvas/bg/btn_green_long", [this, callback = std::move(callback)] {
    CloseSelf();
    QuindlePlayerHelper::Get().UpdatePlayerAvatar(choice);
    Call(callback);
  });
}

PlayerAvatarUI& PlayerAvatarScene::AddEntry(const std::string& avatar) {
  const Ref<Node> entry = Instantiate("player_avatar_select_ui",
                                      node().Find("normal_canvas/bg/scroll_view/viewport/content"));
  // The name is captured by copy, as the reference may not outlive this call.
  choice_changed.Add(this,
                     [=, this] { UIExtensions::SetShown(*entry, "select", choice == avatar); });
  entry->Get<Button>()->on_click.Add(this, [this, avatar] {
    choice = avatar;
    choice_changed.Invoke();
  });
  return *entry->Find<PlayerAvatarUI>("player_avatar");
}

}  // namespace Quindle
