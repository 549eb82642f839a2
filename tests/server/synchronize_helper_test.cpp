/*
 * Exercises the cloud copy of the save: the question asked at login, the download, the chooser
 * scene and the uploads in between. The commands tell the stages apart: 110 goes out at login, 106
 * follows when the account has a copy, and 105 uploads. A login that finds no copy lets uploads
 * through, while an unanswered question or an open choice holds them back.
 */
#include "server/synchronize_helper.h"

#include "data/game_data_helper.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/rewards/reward.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/ui_effect_helper.h"
#include "platform/preferences.h"
#include "proto/base.pb.h"
#include "proto/player_base.pb.h"
#include "server/server_call.h"
#include "server/synchronize_scene.h"
#include "support/client_test.h"

namespace Quindle {
namespace {

using namespace ProtoData::PlayerBase;

class CloudSaveTest : public ClientTest {
 protected:
  CloudSaveTest() { Cloud().Initialize(); }

  static SynchronizeHelper& Cloud() { return SynchronizeHelper::Get(); }
  static Ref<SynchronizeScene> Chooser() {
    return MySceneManager::GetFront().FindScene<SynchronizeScene>();
  }
  static std::int64_t Coins() { return MyBoosterHelper::GetBoosterNumber("booster_coins"); }

  Commands Sent() { return ClientTest::Sent("player"); }
  // Clears the earlier commands first, so the comparison sees this upload alone. No frame runs in
  // between, so the command has to go out within Upload itself.
  bool Uploads(bool force = false) {
    Sent();
    Cloud().Upload(force);
    return Sent() == Commands{105};
  }

  // As another device would, for the player "other".
  void StoreOnServer(const std::string& account, const std::string& data) {
    UpdateGameDataRequest request;
    request.set_player_id("other");
    request.set_social_id(account);
    request.set_hash_code("elsewhere");
    request.set_data(data);
    CallServer<ProtoData::BaseResponse>(&ServerConfig::player_base_server, 105, request);
    // Drops this 105 from the record, where a test would take it for an upload by the game.
    Sent();
  }

  void LeaveAndReturn() {
    host.window().Minimise();
    Step();
    host.window().Restore();
    Step(3);
  }
};

TEST_F(CloudSaveTest, AGuestAsksNothingAndUploadsTheWholeDocument) {
  EXPECT_EQ(Sent(), Commands());
  // Five billion does not fit the request's int, so its coins are held at 2147483647 and do not
  // wrap round.
  MyBoosterHelper::SetBooser("booster_coins", 5'000'000'000);
  Cloud().Upload();
  const auto upload = LastRequest<UpdateGameDataRequest>();
  EXPECT_EQ(upload.data(), GameDataHelper::Get().TOString());
  EXPECT_NE(GameDataHelper::Get().GetDataTime().Year(), 1);
  EXPECT_EQ(upload.hash_code(),
            host.device().unique_id + "_" + GameDataHelper::Get().GetPlayerId());
  EXPECT_EQ(upload.coins(), std::numeric_limits<int>::max());
  EXPECT_EQ(upload.player_name(), "Guest");
  EXPECT_TRUE(upload.has_money() && upload.has_club_id());
  EXPECT_FALSE(upload.has_social_id() || upload.has_avatar() || upload.has_avatar_frame());
}

TEST_F(CloudSaveTest, TheFirstLoginIsRewardedOnceEvenIfTheGameDiesBeforeItIsCollected) {
  const std::int64_t before = Coins();
  LogIn("robin");
  EXPECT_EQ(Sent(), Commands{110});
  EXPECT_TRUE(Uploads());

  Restart();
  // The reward is still owed after the restart and is paid here. The login as "wren" must then
  // neither open a scene nor pay again, which leaves one reward on top of `before`.
  Reward::GrantAllOwed();
  MySocialHelper::Initialize(nullptr);
  Step(2);
  Cloud().Initialize();
  LogIn("wren");
  EXPECT_EQ(MySceneManager::GetFront().SceneCount(), 0);
  EXPECT_EQ(Coins(), before + SynchronizeHelper::LoginBoosters().at(0).number);
}

TEST_F(CloudSaveTest, RetriesEveryTenSecondsInOneChainAndHoldsUploadsBack) {
  StoreOnServer("robin", "{}");
  down = true;
  LogIn("robin");
  LeaveAndReturn();
  Cloud().Upload();
  // The question goes out at 0, 10 and 20 seconds, which makes three 110s. A second chain started
  // by the return would add more, and an upload let through would show as 105. The next retry, at
  // 30 seconds, is the one that gets its answer.
  RunFor(25);
  EXPECT_EQ(Sent(), (Commands{110, 110, 110}));
  down = false;
  RunFor(5);
  EXPECT_EQ(Sent(), (Commands{110, 106}));
  EXPECT_TRUE(Chooser());
}

TEST_F(CloudSaveTest, DropsRepliesAndRetriesOfAnEarlierLogin) {
  StoreOnServer("robin", "{}");
  // `slow` leaves a reply on its way at the logout, and `down` leaves a retry waiting. Eleven
  // seconds outlast the ten-second retry, so a leftover one would show in the record.
  for (bool* trouble : {&slow, &down}) {
    *trouble = true;
    LogIn("robin");
    MySocialHelper::Logout();
    *trouble = false;
    Sent();
    RunFor(11);
    EXPECT_EQ(Sent(), Commands());
    EXPECT_FALSE(Chooser());
    EXPECT_TRUE(Uploads());
  }

  slow = true;
  LogIn("robin");
  // "robin" has a copy and "wren" has none, so a chooser could come just from the late reply to
  // the first login.
  LogIn("wren");
  slow = false;
  RunFor(11);
  EXPECT_FALSE(Chooser());
}

TEST_F(CloudSaveTest, NothingIsUploadedWhileTheChoiceIsOpen) {
  StoreOnServer("robin", "{}");
  Cloud().Restore("other");
  RunFor(kOpeningTime);
  ASSERT_TRUE(Chooser());
  LeaveAndReturn();
  EXPECT_FALSE(Uploads());
  EXPECT_FALSE(Uploads(true));
}

TEST_F(CloudSaveTest, AChooserThatAResetTookAwayComesBack) {
  StoreOnServer("robin", "{}");
  LogIn("robin");
  // Takes the chooser away without an answer, so the choice is still pending and uploads stay held
  // back until it is shown again.
  MySceneManager::GetFront().Clear();
  Step(3);
  EXPECT_FALSE(Uploads());
  RunFor(kOpeningTime);
  EXPECT_TRUE(Chooser());
}

TEST_F(CloudSaveTest, ACopyThatIsNoObjectIsReplacedAndNeverOffered) {
  for (const char* text : {"[1]", "null", "{\"cut\":", " "}) {
    StoreOnServer("robin", text);
    LogIn("robin");
    EXPECT_FALSE(Chooser()) << text;
    // The copy is found, fetched and, being no JSON object, overwritten by an upload without
    // asking the player.
    EXPECT_EQ(Sent(), (Commands{110, 106, 105})) << text;
    EXPECT_FALSE(host.preferences().HasKey("SyncSocail"));
  }
}

// An upload that is refused, or that no server would take, is told of; one without an answer will
// be made good by the next.
TEST_F(CloudSaveTest, APlayerIsToldWhenTheCloudDoesNotTakeTheSave) {
  const auto told = [this] {
    Step(3);
    const Ref<Text> toast = UIEffectHelper::Get().node().InChildren<Text>();
    const bool refused = toast && toast->GetText() == Localize("message_upload_refused");
    // Gives the toast time to go, so that the next check does not find the old one.
    RunFor(5);
    return refused;
  };
  ProtoData::BaseResponse refusal;
  refusal.set_error_code(ServerError::kInvalidParameter);
  forged_reply = refusal.SerializeAsString();
  EXPECT_TRUE(Uploads(true));
  EXPECT_TRUE(told());

  forged_reply.reset();
  down = true;
  EXPECT_TRUE(Uploads(true));
  EXPECT_FALSE(told());

  down = false;
  // Nine MiB of text make the document too large to send: no 105 goes out, yet the player is told.
  GameDataHelper::Get().SetGroupValue("letters", "flood", std::string(9 << 20, 'x'));
  EXPECT_FALSE(Uploads(true));
  EXPECT_TRUE(told());
}

TEST_F(CloudSaveTest, NoReplyCrashesTheGameOrChangesTheSave) {
  GameDataHelper::Get().GetPlayerId();
  const std::string before = GameDataHelper::Get().TOString();
  DownloadGameDataResponse whole;
  whole.set_error_code(1);
  whole.mutable_data()->set_data(
      R"({"boosters":7,"play_chapter":[],"play_chapters":"x","_dataTime":{},"_dataId":null})");
  const std::string bytes = whole.SerializeAsString();

  // Spoils one byte per pass, at each position in turn. The last pass, with `damaged` equal to the
  // size, sends the reply whole. Its data is a JSON object whose fields have the wrong types, so
  // the chooser opens, but the save must stay as it was.
  for (size_t damaged = 0; damaged <= bytes.size(); ++damaged) {
    forged_reply = bytes;
    if (damaged < bytes.size()) (*forged_reply)[damaged] = static_cast<char>(host.random().Bits());
    Cloud().Restore("any");
    Step(3);
  }
  EXPECT_TRUE(Chooser());
  EXPECT_EQ(GameDataHelper::Get().TOString(), before);
}

}  // namespace
}  // namespace Quindle
