/*
 * Checks the login sheet, the login invitation and the picture download through static helpers.
 * Login state, play level and time scale carry over from call to call within a test, so the order
 * of the calls is part of what is checked.
 */
#include "framework/extensions/sprite_extension.h"
#include "framework/input/hand_system_helper.h"
#include "services/social/my_facebook_helper.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/client_test.h"

namespace Quindle {
namespace {

using SocialTest = ClientTest;

TEST_F(SocialTest, TheGameStandsStillBehindTheSheetAndACancelledLoginStillCallsBack) {
  int changes = 0;
  int callbacks = 0;
  MySocialHelper::LoginChanged().Add([&] { ++changes; });
  MySocialHelper::Logout();  // nobody is logged in

  HandSystemHelper::Get().AppendBusy("a timed block");
  After(0.5f, [] { HandSystemHelper::Get().RemoveBusy("a timed block"); });
  MySocialHelper::Login(SocialPlatform::kFacebook, [&] { ++callbacks; });
  RunFor(1);
  // The 0.5-second block is over by now, yet the time scale stays 0 until Back() closes the sheet.
  EXPECT_FALSE(HandSystemHelper::Get().IsBusying());
  EXPECT_EQ(Time::Scale(), 0);

  Back();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(MySocialHelper::IsLogin());
}

TEST_F(SocialTest, InvitesAGuestOnceFromLevelFifteen) {
  const auto invites = [](int level) {
    MySolitaireHelper::SetPlayLevel(level);
    return MyFacebookHelper::StartFacebookLogin({});
  };
  EXPECT_FALSE(invites(14));
  LogIn("robin");
  // Being refused while logged in does not use up the one invitation: after the logout level 15
  // still gets it, and level 16 then gets none.
  EXPECT_FALSE(invites(15));
  MySocialHelper::Logout();
  EXPECT_TRUE(invites(15));
  EXPECT_FALSE(invites(16));
}

TEST_F(SocialTest, AnAccountsPictureCanBeDownloaded) {
  SpriteRef picture;
  host.http().Get(
      MySocialHelper::PictureUrl(SocialPlatform::kFacebook, "wren"), {},
      [&](const auto& response) { picture = SpriteExtension::ToSprite(response.body); });
  Step();
  EXPECT_TRUE(picture);
}

}  // namespace
}  // namespace Quindle
