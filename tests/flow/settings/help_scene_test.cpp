/*
 * Hands messages to the help page's web view as a page would, then looks at the links the host was
 * asked to open. The constructor supplies the view prefab, and each Send opens a fresh help scene,
 * so a page closed by one message cannot affect the next.
 */
#include "flow/settings/help_scene.h"

#include "platform/http_message.h"
#include "services/platform/my_web_view_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HelpSceneTest : public SceneTest {
 protected:
  HelpSceneTest() {
    UseFiles({{"view.prefab", R"({"components": {"StandInWebView": {}}})"}});
    Instantiate("view");
  }

  // Whether that closed the page.
  bool Send(const WebViewMessage& message) {
    const Ref<HelpScene> help = MySceneManager::GetDefault().Navigation<HelpScene>("help_scene");
    RunFor(0.1);
    MyWebViewHelper::FindView()->on_message.Invoke(message);
    RunFor(0.1);
    // The reference turns false once its scene is destroyed, which the wait above leaves time for.
    return !help;
  }
};

TEST_F(HelpSceneTest, APageCanOpenOnlyWebAddresses) {
  EXPECT_TRUE(Send({"open_link", {{"link", "https%3A%2F%2Fexample.com%2F%3Fa%3D1"}}}));
  EXPECT_TRUE(Send({"open_link", {{"link", "file%3A%2F%2F%2Fetc%2Fpasswd"}}}));
  EXPECT_TRUE(Send({"open_link", {{"link", "mailto:stranger@example.com"}}}));
  EXPECT_FALSE(Send({"open_link"}));
  // The file and mail links close the page too, yet only the web address reaches the host, with
  // its %3A%2F%2F decoded to "://". A message without a link leaves the page open.
  EXPECT_THAT(host.links().opened(), ElementsAre("https://example.com/?a=1"));
}

TEST_F(HelpSceneTest, TheMailDescribesTheDevice) {
  host.mutable_device().memory_megabytes = 4096;
  EXPECT_TRUE(Send({"email"}));
  ASSERT_EQ(host.links().opened().size(), 1u);
  const std::string mail = Platform::UrlDecode(host.links().opened()[0]);
  EXPECT_THAT(mail, HasSubstr("subject=Quindle_Player_Report&body=" + std::string(70, '=') + "\n"));
  EXPECT_THAT(mail, HasSubstr(" Guest\n"));
  EXPECT_THAT(mail,
              HasSubstr("systemMemorySize              ||" + std::string(61, ' ') + "4096\n"));
}

}  // namespace
}  // namespace Quindle
