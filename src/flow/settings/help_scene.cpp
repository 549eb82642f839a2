#include "flow/settings/help_scene.h"

#include <fmt/format.h>

#include "data/game_data_helper.h"
#include "engine/core/view.h"
#include "platform/device.h"
#include "platform/http_message.h"
#include "services/platform/my_web_view_helper.h"
#include "services/platform/platform_helper.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

// Lets the page disappear before another program comes to the front.
constexpr float kPauseBeforeLeaving = 0.01f;
constexpr int kRuleLength = 70;

// What the support team needs to know of the player and the device.
std::string MailBody() {
  const Platform::Device& device = GetHost().device();
  const std::pair<const char*, std::string> facts[] = {
      {"version", device.app_version},
      {"playerId", GameDataHelper::Get().GetPlayerId()},
      {"country", PlatformHelper::GetCountry()},
      {"socialPlatform", NameOf(MySocialHelper::GetSocialPlatform())},
      {"socailId", MySocialHelper::GetSocailId()},
      {"deviceName", device.name},
      {"systemMemorySize", std::to_string(device.memory_megabytes)}};
  const std::string rule(kRuleLength, '=');
  std::string body = rule + "\n";
  for (const auto& [name, value] : facts) body += fmt::format("{:<30}||{:>65}\n", name, value);
  return body + rule;
}

}  // namespace

REGISTER_COMPONENT(HelpScene);

void HelpScene::OnStart() {
  on_esc_click = [this] { HelpSceneClose(); };
  web_view = MyWebViewHelper::FindView();
  // With nothing to show it would only lie in the player's way.
  if (!web_view) return HelpSceneClose();
  web_view->on_message.Add(this, [this](const WebViewMessage& message) { OnMessage(message); });
  web_view->SetFrame({.max = PerWorld<View>().ScreenSize()});
  web_view->Show();
}

// A reset of the game takes this screen away unasked, and the page must not stay over the title.
void HelpScene::OnDestroy() {
  if (web_view) web_view->Hide();
}

void HelpScene::HelpSceneClose() {
  if (const Ref<WebView> view = std::exchange(web_view, nullptr)) view->Hide();
  CloseSelf(nullptr);
}

void HelpScene::OnMessage(const WebViewMessage& message) {
  const auto link = message.arguments.find("link");
  if (message.path == "close") {
    HelpSceneClose();
  } else if (message.path == "email") {
    HelpSceneClose();
    After(kPauseBeforeLeaving,
          [] { PlatformHelper::SendEmail("Quindle_Player_Report", MailBody()); });
  } else if (message.path == "open_link" && link != message.arguments.end() &&
             !link->second.empty()) {
    HelpSceneClose();
    After(kPauseBeforeLeaving,
          std::bind_front(PlatformHelper::OpenWebPage, Platform::UrlDecode(link->second)));
  }
}

}  // namespace Quindle
