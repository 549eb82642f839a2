/*
 * Fills in the version and connects the links, which leave the popup open, and the close button,
 * which ends it.
 */
#include "flow/settings/about_scene.h"

#include "framework/localization/localization_helper.h"
#include "platform/device.h"
#include "services/device/analytics_service.h"
#include "services/platform/platform_helper.h"

namespace Quindle {

REGISTER_COMPONENT(AboutScene);

void AboutScene::StartAbout(Action callback) {
  SetText("normal_canvas/bg/message", Localize("about_message", GetHost().device().app_version));
  OnClick("normal_canvas/bg/privacy_btn",
          [] { AnalyticsService::Get().FetchPrivacyUrl(&PlatformHelper::OpenWebPage); });
  OnClick("normal_canvas/bg/terms_use_btn",
          [] { PlatformHelper::OpenConfiguredLink("term_of_use_url"); });
  OnClick("normal_canvas/bg/close_btn", [this, callback = std::move(callback)] {
    // The callback depends on what CloseSelf returns, so a press that does not close the popup
    // does not call back.
    if (CloseSelf()) Call(callback);
  });
}

}  // namespace Quindle
