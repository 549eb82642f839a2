#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/lumbrix.h"

namespace Quindle {

// What a page asks of the app: a path such as "close", with named arguments.
struct WebViewMessage {
  std::string path;
  std::map<std::string, std::string, std::less<>> arguments;
};

// The in-app browser that shows the help pages. The app has one, somewhere in the scene tree; it
// loads in the background and is shown and hidden by the screen that uses it.
class WebView : public Component {
 public:
  virtual void Load(const std::string& url) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // In screen pixels.
  virtual void SetFrame(Rect frame) = 0;

  Event<const std::string&> on_page_finished;  // the address
  Event<const std::string&> on_page_error;     // the reason
  Event<> on_orientation_changed;
  Event<const WebViewMessage&> on_message;
};

}  // namespace Quindle
