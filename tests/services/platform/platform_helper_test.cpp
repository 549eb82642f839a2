/*
 * Checks the lookups in the platform's configuration file, the links that are opened from it, and
 * the help page. Links are read back from the host's record, and the page from a web view that
 * just notes what it is told.
 */
#include "services/platform/platform_helper.h"

#include "services/platform/my_web_view_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using ::testing::ElementsAre;
using PlatformHelperTest = ContentTest;

TEST_F(PlatformHelperTest, FirstRowWithTheKeyInItsSecondCellCounts) {
  // Cells are trimmed and "a" wins over the later "b". A row without a third cell gives an empty
  // text, which differs from the missing value for an unknown key.
  UseFiles({{"vantry-googleplay.csv", "a, key , first \r\n\nb,key,second\nc,bare\n"}});
  EXPECT_EQ(PlatformHelper::ReadConfig("key"), "first");
  EXPECT_EQ(PlatformHelper::ReadConfig("bare"), "");
  for (const char* key : {"a", "second", ""}) EXPECT_FALSE(PlatformHelper::ReadConfig(key)) << key;
}

TEST_F(PlatformHelperTest, MailIsFullyEscapedAndAnAbsentLinkOpensNothing) {
  PlatformHelper::SendEmail("a b", "x&cc=y?\n谷");
  PlatformHelper::JoinMarket();
  UseFiles({{"vantry-googleplay.csv", ""}});
  PlatformHelper::RateApp();
  EXPECT_THAT(host.links().opened(),
              ElementsAre("mailto:support@example.com?subject=a%20b&body=x%26cc%3Dy%3F%0A%E8%B0%B7",
                          "https://store.example.com/quindle"));
}

class FakeWebView final : public WebView {
 public:
  void Load(const std::string& url) override { loaded = url; }
  void Show() override {}
  void Hide() override {}
  void SetFrame(Rect value) override { frame = value; }

  std::string loaded;
  Rect frame;
};

TEST_F(PlatformHelperTest, HelpPageIsLoadedWhenThereIsAWebView) {
  MyWebViewHelper::StartView();
  const auto view = Node::Create("web_view")->Add<FakeWebView>();
  // The view is found although its node is inactive; the first StartView, with no view at all, had
  // to do nothing.
  view->node().SetActive(false);
  MyWebViewHelper::StartView();
  view->on_orientation_changed.Invoke();
  EXPECT_EQ(view->loaded, "https://quindle.invalid/help/?l=English");
  EXPECT_EQ(view->frame.Size(), Vec2(1920, 1080));
}

}  // namespace
}  // namespace Quindle
