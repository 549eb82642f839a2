#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

class WebView;
struct WebViewMessage;

// Shows the app's web view, which holds the help page, over the whole screen. The page can ask to
// be closed, to have a mail to support started, or to have a link opened.
class HelpScene final : public BaseScene {
 public:
  void HelpSceneClose();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnMessage(const WebViewMessage& message);

  Ref<WebView> web_view;  // null once it is hidden again
};

}  // namespace Quindle
