/*
 * Builds the settings popup in one pass from OnCreated and then keeps its inbox current through
 * two change events. Buttons that lead elsewhere go through OnLeave, which closes the popup first;
 * the about and report screens then call Open to bring up a new one, while help opens over the
 * popup. Server and local messages share one list, where each source replaces only the rows that
 * bear its name.
 */
#include "flow/settings/setting_scene.h"

#include "engine/ui/button.h"
#include "flow/my_quindle_helper.h"
#include "flow/settings/about_scene.h"
#include "flow/settings/help_scene.h"
#include "flow/settings/setting_switches.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/inbox/inbox_helper.h"
#include "liveops/inbox/inbox_message_ui.h"
#include "liveops/inbox/local_message_helper.h"
#include "liveops/moregames/moregame_helper.h"
#include "liveops/support/report_scene.h"
#include "server/server_message_helper.h"
#include "services/platform/platform_helper.h"
#include "services/social/login_scenes.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

constexpr const char* kLoginButton = "normal_canvas/bg/settings/facebook_login_btn";
constexpr const char* kLogoutButton = "normal_canvas/bg/settings/facebook_logout_btn";
constexpr const char* kInboxList = "normal_canvas/bg/inbox_news/scroll_view/viewport/content";

}  // namespace

REGISTER_COMPONENT(SettingScene);

void SettingScene::Open() { MySceneManager::GetDefault().Popup<SettingScene>("setting_scene"); }

void SettingScene::OnCreated() {
  WireSettingSwitches(node().Find("normal_canvas/bg/settings"));
  WirePages();
  WireLogin();
  ListMoreGames();
  StartInbox();
  OnClick("normal_canvas/bg/close_btn", [this] { CloseSelf(); });
}

void SettingScene::WirePages() {
  OnClick("normal_canvas/bg/settings/help_btn",
          [] { MySceneManager::GetDefault().Popup<HelpScene>("help_scene", nullptr); });
  OnLeave("normal_canvas/bg/settings/about_btn",
          [] { MySceneManager::GetDefault().Popup<AboutScene>("about_scene")->StartAbout(Open); });
  // The outcome of the report is ignored: the settings open again either way.
  OnLeave("normal_canvas/bg/settings/report_btn", [] {
    ReportScene::Open()->StartReport(ReportScene::kSupportTitle, [](bool) { Open(); });
  });
}

void SettingScene::WireLogin() {
  // Login and logout exclude each other, so one of the two buttons is shown. The state is read
  // only while the popup is built, which is enough because both buttons close it and the next one
  // reads the state again.
  UIExtensions::SetShown(node(), kLoginButton, !MySocialHelper::IsLogin());
  OnLeave(kLoginButton, [] {
    MySceneManager::GetDefault().Popup(MySocialHelper::MultipleSocialPlatforms()
                                           ? SocialLoginScene::kTemplate
                                           : FacebookTipScene::kTemplate);
  });
  UIExtensions::SetShown(node(), kLogoutButton, MySocialHelper::IsLogin());
  // Logs out before the reset, so that the game starts over with the player already logged out.
  OnLeave(kLogoutButton, [] {
    MySocialHelper::Logout();
    MyQuindleHelper::ResetApplication();
  });
}

void SettingScene::ListMoreGames() {
  const Ref<Node> list = node().Find("normal_canvas/bg/more_games/scroll_view/viewport/content");
  if (!list) return;
  for (const auto& [picture, link] : MoregameHelper::store_games()) {
    Node& game = *Instantiate("more_game_ui", list);
    UIExtensions::SetImage(game, ".", picture);
    // The handler stores its own copy of the link and does not depend on the loop's variable.
    game.Get<Button>()->on_click.Add(std::bind_front(PlatformHelper::OpenWebPage, link));
  }
}

void SettingScene::StartInbox() {
  // Listens before it asks for the messages, so that a change the request brings about is not
  // missed. The direct update below shows what is already at hand, without waiting for an event.
  ServerMessageHelper::Get().on_changed.Add(this, [this] { UpdateServerMessage(); });
  ServerMessageHelper::Get().ListReceiveMessage();
  UpdateServerMessage();
  LocalMessageHelper::Get().on_changed.Add(this, [this] { UpdateLocalMessage(); });
  UpdateLocalMessage();
}

void SettingScene::UpdateServerMessage() {
  UpdateMessageUI("server", InboxHelper::ServerMessages());
}

void SettingScene::UpdateLocalMessage() {
  UpdateMessageUI("local", LocalMessageHelper::GetMessage());
}

void SettingScene::UpdateMessageUI(const std::string& name,
                                   const std::vector<InboxMessageData>& messages) {
  const Ref<Node> list = node().Find(kInboxList);
  if (!list) return;
  // Of two rows named "server" and one named "local", an update of "local" removes just the last
  // and leaves the server's rows alone. An empty list of messages therefore clears its source.
  for (const Ref<Node>& row : list->Children()) {
    if (row->Name() == name) row->Destroy();
  }
  for (const InboxMessageData& message : messages) {
    // A message without buttons gets the default template, and one with buttons the other.
    const Ref<Node> row =
        Instantiate(message.buttons.empty() ? "inbox_news_ui_default" : "inbox_news_ui", list);
    row->Get<InboxMessageUI>()->StartInboxMessage(message);
    // The next update finds the row by this name; without it the row would stay beside its
    // replacement.
    row->SetName(name);
  }
}

void SettingScene::OnLeave(std::string_view path, Action action) {
  OnClick(path, [this, action = std::move(action)] {
    // Acts only if CloseSelf reports that it closed the popup, so a press that closes nothing
    // opens nothing either.
    if (CloseSelf()) action();
  });
}

}  // namespace Quindle
