#pragma once

#include <string>

#include "services/platform/web_view.h"

namespace Engine {
class ScrollRect;
}

namespace Quindle {

// The built-in help: a tab for each topic of "help_topics.csv", and that topic's sections beside
// the tabs. Like a real page it does nothing itself, but sends messages to the app.
class HelpPage final : public Component {
 public:
  void Bind(Fields& fields) override;

  Event<const WebViewMessage&> on_message;

 private:
  void OnCreated() override;
  void AddTab(const std::string& topic);
  void ShowTopic(const std::string& topic);
  void SendOnClick(std::string_view path, WebViewMessage message);

  Ref<Node> tabs;
  Ref<ScrollRect> article;
  std::string website;
};

}  // namespace Quindle
