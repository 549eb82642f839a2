/*
 * Finds the web view in the scene tree, sends its page events to the log, fits it to the screen
 * when the orientation changes and starts loading the help page.
 */
#include "services/platform/my_web_view_helper.h"

#include "engine/core/scene_tree.h"
#include "engine/core/view.h"
#include "framework/configs/server_config.h"
#include "framework/helpers/log_helper.h"
#include "services/platform/platform_helper.h"

namespace Quindle {

Ref<WebView> MyWebViewHelper::FindView() { return RootNode().InChildren<WebView>(Search::kAll); }

void MyWebViewHelper::StartView() {
  const Ref<WebView> view = FindView();
  if (!view) return;
  // The handlers are added before Load, so they hear its outcome however soon it comes.
  view->on_page_finished.Add(&LogHelper::Log);
  view->on_page_error.Add(&LogHelper::LogWarning);
  view->on_orientation_changed.Add(
      [view] { view->SetFrame({.max = PerWorld<View>().ScreenSize()}); });
  try {
    view->Load(ServerConfig::GetDefault().help_server + "?l=" + PlatformHelper::GetLanguage());
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
  }
}

}  // namespace Quindle
