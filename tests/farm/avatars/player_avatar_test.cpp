/*
 * Runs the avatar widget against a routed picture host and checks which sprite it shows, which
 * addresses it asks for and what lands in the file cache. The route handler logs each URL and
 * answers with the current body, which a test can swap for bytes that are no picture. Downloads
 * need time, so a test calls RunFor before it looks at their outcome.
 */
#include "data/quindle_player_helper.h"
#include "engine/ui/image.h"
#include "farm/avatars/player_avatar_ui.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/loader_helper.h"
#include "platform/http_client.h"
#include "services/social/my_social_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class PlayerAvatarTest : public ContentTest {
 protected:
  PlayerAvatarTest() {
    const std::string address = MySocialHelper::PictureUrl(SocialPlatform::kFacebook, "1");
    host.http().Route(Platform::HttpRequest::Get(address).Host(),
                      [this](const Platform::HttpRequest& request) {
                        asked.push_back(request.url);
                        return Platform::HttpResponse{.status = 200, .body = body};
                      });
  }

  static std::shared_ptr<SolitairePlayer> Social(const std::string& id) {
    const auto player = std::make_shared<SolitairePlayer>();
    player->social_platform = 1;
    player->social_id = id;
    return player;
  }
  SpriteRef Shown() const { return widget->node().Find<Image>("mask/picture")->GetSprite(); }
  static SpriteRef Named(const char* name) { return LoaderHelper::GetAsset<Sprite>(name); }

  Ref<PlayerAvatarUI> widget = Instantiate("player_avatar_ui")->Get<PlayerAvatarUI>();
  std::string body = LoaderHelper::GetText("avatar_fox.png").value();
  std::vector<std::string> asked;
};

TEST_F(PlayerAvatarTest, ANameThatIsNoPictureShowsTheDefault) {
  for (const char* name : {"nobody.png", "sounds.csv", "/etc/passwd", "../../x.png", ".png"}) {
    // A known picture goes up first, so the default has to replace it and cannot merely be left
    // over from the start.
    widget->UpdatePlayer("avatar_hen.png");
    widget->UpdatePlayer(name);
    EXPECT_EQ(Shown(), Named("default_avatar.png")) << name;
  }
}

TEST_F(PlayerAvatarTest, AnIdShapesNeitherTheAddressNorTheCachePath) {
  for (const char* id : {"..", "../me?x=~~~"}) {
    widget->UpdatePlayer(Social(id));
    RunFor(0.5);
  }
  // Of the two ids only the second leads to a request, and its slash, question mark and equals
  // sign arrive escaped, so they stay inside one path segment.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].find("/..%2Fme%3Fx%3D") != std::string::npos) << asked[0];
  EXPECT_EQ(FileHelper::GetFiles("Caches/Images").size(), 1);
}

TEST_F(PlayerAvatarTest, APictureIsRetriedCachedAndFetchedAgainWhenTheCacheIsBroken) {
  const std::string picture = std::exchange(body, "not a picture");
  const auto player = Social("42");
  widget->UpdatePlayer(player);
  RunFor(1);
  EXPECT_EQ(Shown(), Named("default_facebook_avatar.jpg"));
  // The widget gets no new UpdatePlayer call here, so the picture can only arrive through its own
  // retry.
  body = picture;
  RunFor(2);
  EXPECT_EQ(Shown(), player->social_avatar_sprite);

  // Two requests have gone out by now, the bad answer and the retry. The first pass is served from
  // the cache and stays at 2, then breaks the cached file, so the second pass has to fetch and
  // reaches 3. Each pass uses a new player, which carries no sprite from before.
  for (const std::size_t requests : {2, 3}) {
    const auto again = Social("42");
    widget->UpdatePlayer(again);
    RunFor(0.5);
    EXPECT_TRUE(again->social_avatar_sprite);
    EXPECT_EQ(asked.size(), requests);
    FileHelper::SaveBytes(FileHelper::GetFiles("Caches/Images").at(0), "broken");
  }
}

TEST_F(PlayerAvatarTest, ALatePictureNeverReplacesANewerOne) {
  widget->UpdatePlayer(Social("42"));
  widget->UpdatePlayer("avatar_hen.png");
  RunFor(1);
  EXPECT_EQ(Shown(), Named("avatar_hen.png"));
}

}  // namespace
}  // namespace Quindle
