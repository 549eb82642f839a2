#pragma once

#include "services/platform/web_view.h"

namespace Quindle {

// Has the help page ready before the player asks for it.
class MyWebViewHelper {
 public:
  // The app's web view, shown or not; null when there is none.
  static Ref<WebView> FindView();
  // Loads the help page in the device's language. The game starts without it if that fails.
  static void StartView();
};

}  // namespace Quindle
