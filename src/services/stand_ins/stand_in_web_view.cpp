#include "engine/core/view.h"
#include "services/platform/web_view.h"
#include "services/stand_ins/help_page.h"

namespace Quindle {

// A web view without a browser: whatever the address, it shows the built-in help page. The page
// exists only while it is shown.
class StandInWebView final : public WebView {
 public:
  void Load(const std::string& url) override { on_page_finished.Invoke(url); }

  void Show() override {
    if (page) return;
    page = Instantiate("help_page", node())->Get<HelpPage>();
    page->on_message.Add(this,
                         [this](const WebViewMessage& message) { on_message.Invoke(message); });
    PlacePage();
  }

  void Hide() override {
    if (const Ref<HelpPage> shown = std::exchange(page, nullptr)) shown->node().Destroy();
  }

  void SetFrame(Rect frame) override {
    const Vec2 screen = PerWorld<View>().ScreenSize();
    // Pixels count from the top, and anchors from the bottom.
    anchors = {{frame.min.x / screen.x, 1 - frame.max.y / screen.y},
               {frame.max.x / screen.x, 1 - frame.min.y / screen.y}};
    PlacePage();
  }

 private:
  void PlacePage() {
    if (page) page->node().Find("frame")->SetAnchors(anchors.min, anchors.max);
  }

  Ref<HelpPage> page;
  Rect anchors{{0, 0}, {1, 1}};
};

REGISTER_COMPONENT(StandInWebView);

}  // namespace Quindle
