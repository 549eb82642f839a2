/*
 * Wires two popups to MySocialHelper. Pressing a login button starts an attempt, whose callback
 * closes the popup only if somebody is logged in by then. Both popups share the helpers for login
 * and close buttons; one adds a row of rewards, the other picks which platforms' buttons to show.
 */
#include "services/social/login_scenes.h"

#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "server/synchronize_helper.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

void Close(BaseScene& scene) {
  scene.CloseSelf(SceneEffects::ScaleFadeOutEffect, SceneEffects::ScaleFadeInEffect);
}

void WireLoginButton(BaseScene& scene, std::string_view path, SocialPlatform platform) {
  // The callback also runs after a failed attempt, so the login state decides. The player may
  // close the popup while the attempt is still running, and the lambda holds the scene by
  // reference, hence the Guard.
  const Action close_if_in = scene.Guard([&scene] {
    if (MySocialHelper::IsLogin()) Close(scene);
  });
  scene.OnClick(path, [platform, close_if_in] { MySocialHelper::Login(platform, close_if_in); });
}

void WireCloseButton(BaseScene& scene) {
  scene.OnClick("normal_canvas/bg/close_btn", [&scene] { Close(scene); });
}

}  // namespace

REGISTER_COMPONENT(FacebookTipScene);
REGISTER_COMPONENT(SocialLoginScene);

void FacebookTipScene::OnCreated() {
  WireLoginButton(*this, "normal_canvas/bg/yes_btn", SocialPlatform::kFacebook);
  WireCloseButton(*this);
  ShowReward();
}

void FacebookTipScene::ShowReward() {
  // Once FacebookReward() is true the list stays empty, which hides the whole row below.
  const std::vector<BoosterConfig> boosters = SynchronizeHelper::FacebookReward()
                                                  ? std::vector<BoosterConfig>()
                                                  : SynchronizeHelper::LoginBoosters();
  const Ref<Node> row = node().Find("normal_canvas/bg/reward");
  row->SetActive(!boosters.empty());
  for (const BoosterConfig& booster : boosters) {
    const Ref<Node> amount = Instantiate("kit_amount", row);
    UIExtensions::SetImage(*amount, "icon", "icon_" + booster.booster + ".png");
    UIExtensions::SetText(*amount, "label", StringExtension::ToLongString(booster.number));
  }
}

void SocialLoginScene::OnStart() {
  for (const auto& [path, platform] :
       {std::pair("normal_canvas/bg/facebook_login_btn", SocialPlatform::kFacebook),
        std::pair("normal_canvas/bg/apple_login_btn", SocialPlatform::kApple),
        std::pair("normal_canvas/bg/huawei_login_btn", SocialPlatform::kHuawei)}) {
    // Buttons of platforms that are not offered are hidden but still wired; MySocialHelper::Login
    // ignores any platform except kFacebook.
    UIExtensions::SetShown(node(), path, MySocialHelper::IsOffered(platform));
    WireLoginButton(*this, path, platform);
  }
  WireCloseButton(*this);
}

}  // namespace Quindle
