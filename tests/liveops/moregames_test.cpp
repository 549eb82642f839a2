/*
 * Drives the promotion of other games from the fetched catalogue to the popup, against a scripted
 * network. Start gives the names of the files that a launch downloads, and Serve replaces what the
 * network answers. The tests then call Show, which tells whether there is a game to promote, and
 * look at the popup, the opened links or the requests.
 */
#include <fmt/format.h>

#include "engine/core/scene_tree.h"
#include "engine/ui/text.h"
#include "liveops/moregames/my_moregame_helper.h"
#include "support/client_test.h"

namespace Quindle {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;
using Texts = std::vector<std::string>;

// The catalogue from Serve lies in developer_games.txt, and the tests that use it start the app as
// a developer.
class MoregamesTest : public ClientTest {
 protected:
  // Starts the app, and gives the files that it then fetches.
  Texts Start(bool developer = false) {
    Restart();
    // The host's log of requests outlives a restart, so only those after this point belong to this
    // launch.
    const size_t before = host.network().requests().size();
    MyMoregameHelper::Initialized(developer, PlatformStyle::kGooglePlay, {}, {});
    RunFor(1);
    Texts files;
    for (size_t index = before; index < host.network().requests().size(); ++index) {
      const std::filesystem::path path =
          Platform::UrlDecode(host.network().requests()[index].Path());
      // Requests for a download address are left out; only the files themselves count, named
      // without their extension.
      if (path.string().starts_with("/files/")) files.push_back(path.stem());
    }
    return files;
  }

  // Serves this catalogue, and every other file as a game with this card.
  void Serve(const std::string& catalogue, const std::string& card = "{}") {
    // The script runs long after this call returns, so it holds copies of both texts.
    host.network().SetScript([=](const HttpRequest& request) {
      const bool is_catalogue = request.url.ends_with("moregames.assetbundle");
      return HttpResponse{.status = 200,
                          .body = is_catalogue ? ZipBytes({{"developer_games.txt", catalogue}})
                                               : ZipBytes({{"googleplay.json", card}})};
    });
  }
};

// The installed game is never fetched. The second launch asks for the catalogue alone, since both
// other games are stored by then.
TEST_F(MoregamesTest, GamesAreFetchedUnlessInstalledOrCachedWhole) {
  host.mutable_device().installed_packages = {"com.example.tractor_trails"};
  EXPECT_EQ(Start(), (Texts{"moregames", "bumble_bloom", "puddle_pals"}));
  EXPECT_EQ(Start(), Texts{"moregames"});
  EXPECT_TRUE(MyMoregameHelper::Show());

  // One bundle can no longer be unpacked, and the other is whole but the note beside it no longer
  // matches. Either is reason enough to fetch the game again.
  ASSERT_TRUE(host.storage().Write("GooglePlay/bumble_bloom.assetbundle", "broken"));
  ASSERT_TRUE(host.storage().Write("GooglePlay/puddle_pals.assetbundle.txt", "older"));
  EXPECT_EQ(Start(), (Texts{"moregames", "bumble_bloom", "puddle_pals"}));
}

// Each wait covers one more try, and the reply is changed between them: no connection, an address
// that is not on the web, a file that is no bundle, and at last the real thing. Every try reports
// the failure before it, so the first tag is empty and the last is "decompress error".
TEST_F(MoregamesTest, EachRetryWaitsLongerAndSaysWhatWentWrong) {
  down = true;
  Start();
  down = false;
  forged_reply = R"({"Url": "file:///etc/passwd"})";
  RunFor(15);
  forged_reply = R"({"Url": "https://quindle.invalid/not_a_bundle"})";
  RunFor(21);
  EXPECT_FALSE(MyMoregameHelper::Show());
  forged_reply.reset();
  RunFor(39);
  EXPECT_TRUE(MyMoregameHelper::Show());

  Texts tags;
  for (const HttpRequest& request : host.network().requests()) {
    // This also shows that the file: address was never requested.
    EXPECT_EQ(request.Scheme(), "https");
    if (request.url.ends_with("download/moregames/GooglePlay/moregames.assetbundle")) {
      // The tag is read as the last header, so a header added behind it would break this test.
      tags.push_back(request.headers.back().second);
    }
  }
  EXPECT_EQ(tags, (Texts{"", "connect error", "shield user", "decompress error"}));
}

// The name becomes part of a storage path such as GooglePlay/game.assetbundle, so one with a slash
// or dots that lead elsewhere is refused, as is an entry without a name.
TEST_F(MoregamesTest, AMalformedCatalogueOrNameFetchesNothing) {
  for (const char* catalogue : {"not JSON", R"({"packages": 3})",
                                R"({"packages": [{"asset_bundle": "../preferences.sqlite"},
                                                 {"asset_bundle": "a/b"}, {"asset_bundle": ".."}, {}]})"}) {
    Serve(catalogue);
    EXPECT_EQ(Start(true), Texts{"moregames"}) << catalogue;
    EXPECT_FALSE(MyMoregameHelper::Show());
  }
}

// Both links close the popup, but only the web address is opened. The second tap must neither
// close it twice nor open the link again.
TEST_F(MoregamesTest, ATapOpensOnlyAWebAddressAndCloses) {
  for (const char* link : {"mailto:someone@example.com", "https://store.example.com/game"}) {
    Serve(R"({"packages": [{"asset_bundle": "game"}]})",
          fmt::format(R"({{"game_link": "{}"}})", link));
    Start(true);
    int closed = 0;
    ASSERT_TRUE(MyMoregameHelper::Show([&closed] { ++closed; }));
    RunFor(kOpeningTime);
    const Ref<Node> button =
        RootNode().Find("interstitial_canvas/canvas_root/download/btn_download");
    Tap(*button);
    Tap(*button);
    RunFor(kOpeningTime);
    EXPECT_EQ(closed, 1);
  }
  // The log covers both rounds, so the mail link would show up here too.
  EXPECT_EQ(host.links().opened(), Texts{"https://store.example.com/game"});
}

TEST_F(MoregamesTest, AGameIsPromotedOnlyInThePlayersLanguage) {
  const std::string translated = R"({"game_title": "Turnip Toss", "translations": [
      {"language": "ChineseSimplified", "game_title": "萝卜大抛投"}]})";
  const std::string english = R"({"game_title": "Turnip Toss"})";
  // The cards are held by reference, so the texts above must be named variables that outlive the
  // table.
  const struct {
    const std::string& card;
    const char* language;
    const char* shown;  // none when the game is not to be promoted at all
  } cases[] = {{translated, "English", "Turnip Toss"},
               {translated, "ChineseSimplified", "萝卜大抛投"},
               {english, "ChineseSimplified", nullptr}};
  for (const auto& [card, language, shown] : cases) {
    Serve(R"({"packages": [{"asset_bundle": "game"}]})", card);
    Start(true);
    // Set after the launch, so Show has to go by the language of the moment.
    host.preferences().SetString("Language", language);
    EXPECT_EQ(MyMoregameHelper::Show(), shown != nullptr) << language;
    if (!shown) continue;
    const auto title = RootNode().Find<Text>("interstitial_canvas/canvas_root/download/game_title");
    EXPECT_EQ(title->GetText(), shown) << language;
  }
}

}  // namespace
}  // namespace Quindle
