/*
 * Sends messages and gift codes through the inbox helpers and looks at what the player sees and
 * what the save keeps. Most tests store a batch with UpdateServerMessage, restart so that only
 * saved state counts, and read the rows back. The codes go through ShowReportBonus instead, and
 * the offer of a new version through LocalMessageHelper.
 */
#include "data/game_data_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/rewards/reward.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/my_system_helper.h"
#include "liveops/inbox/inbox_helper.h"
#include "liveops/inbox/local_message_helper.h"
#include "proto/message.pb.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

using Message = InboxHelper::Message;
using testing::ElementsAre;

// The app version is fixed at 1.5.0 here, and the version limits in the tests below are chosen
// around it.
class InboxTest : public SceneTest {
 protected:
  InboxTest() { host.mutable_device().app_version = "1.5.0"; }

  // The id doubles as the description, so that the texts from Listed tell which messages came
  // through.
  static Message Letter(const std::string& id) {
    Message message;
    message.set_message_id(id);
    message.set_content(JsonValue().Set("description", id).Serialize());
    return message;
  }

  static std::vector<std::string> Listed() {
    std::vector<std::string> texts;
    for (const InboxMessageData& row : InboxHelper::ServerMessages())
      texts.push_back(row.description);
    return texts;
  }
};

// The later batch goes in front as a whole, so "again" moves ahead of "老" although it was stored
// before.
TEST_F(InboxTest, NewMessagesGoFirstAndStoredOnesAreKeptWithTheirReadFlag) {
  Message read = Letter("again");
  read.set_read(true);
  InboxHelper::UpdateServerMessage({Letter("老"), read, Letter("seen")});
  // This overload, for a single message, takes "seen" off the list but leaves its record: three
  // are listed below and four stored.
  InboxHelper::UpdateServerMessage(Letter("seen"));
  InboxHelper::UpdateServerMessage(std::vector{Letter("new"), Letter("again")});
  Restart();

  EXPECT_THAT(Listed(), ElementsAre("new", "again", "老"));
  const JsonValue stored = GameDataHelper::Get().GetGroupValue("_____server_message", "messages");
  ASSERT_EQ(stored.Items().size(), 4u);
  // The second copy of "again" came in unread, and must not clear the flag that the first one set.
  EXPECT_TRUE(stored.Items()[1]["Read"].AsBool());
}

// With the app at 1.5.0, a maximum of 1.5.0 already shuts it out, while 1.10.0 lets it in because
// 10 counts as more than 5. A minimum matters only beside a maximum: 9.0 alone is still listed. A
// maximum that is no version drops the message.
TEST_F(InboxTest, OnlyWhatIsForThisDeviceAndMakesSenseIsListed) {
  std::vector<Message> messages;
  // The reference holds only until the next add, which may move the vector's elements, so each is
  // used at once.
  const auto add = [&](const char* id) -> Message& { return messages.emplace_back(Letter(id)); };
  add("here").set_platform("Linux");
  add("elsewhere").set_platform("Android");
  add("no object").set_content("[1]");
  add("no version").set_max_version("soon");
  add("too new").set_max_version("1.5.0");
  add("in range").set_max_version("1.10.0");
  add("too old").set_max_version("2.0");
  messages.back().set_min_version("1.6");
  add("no maximum").set_min_version("9.0");
  add("expiring").set_expired_time(MySystemHelper::UtcNow().AddHours(1).Ticks());
  InboxHelper::UpdateServerMessage(messages);
  Restart();

  EXPECT_THAT(Listed(), ElementsAre("here", "in range", "no maximum", "expiring"));
  // Expiry is judged when the list is read: the message goes without another update or restart.
  MySystemHelper::AdjustServerTime(TimeSpan::FromHours(2));
  EXPECT_THAT(Listed(), ElementsAre("here", "in range", "no maximum"));
}

// Rivals see each other's ids, so anyone can fill a player's inbox; the save must still reach the
// cloud.
TEST_F(InboxTest, AFloodedInboxKeepsTheSaveSmall) {
  // Four messages carry several texts of 3 MiB each and one more has an id of that size, yet the
  // whole save must stay under 1 MiB. Of the 151 messages, 100 are kept.
  const std::string huge(3 << 20, 'x');
  std::vector<Message> messages;
  for (int i = 0; i < 150; ++i) {
    Message& message = messages.emplace_back(Letter(std::to_string(i)));
    const std::string filling = i < 4 ? huge : "";
    message.set_content(JsonValue()
                            .Set("description", i < 4 ? "é" + huge : "short")
                            .Set("code", "ok")
                            .Set("storeUrl", filling)
                            .Set("padding", filling)
                            .Serialize());
  }
  messages.emplace_back(Letter("a long id")).set_message_id(huge);
  InboxHelper::UpdateServerMessage(messages);
  Restart();

  EXPECT_LT(GameDataHelper::Get().TOString().size(), 1u << 20);
  const std::vector<InboxMessageData> rows = InboxHelper::ServerMessages();
  ASSERT_EQ(rows.size(), 100u);
  // The cut is at 2000 bytes: "é" takes two in UTF-8, which leaves 1998 for the rest.
  EXPECT_EQ(rows[0].description, "é" + huge.substr(0, 1998));
  EXPECT_EQ(rows[4].description, "short");
  const JsonValue first =
      GameDataHelper::Get().GetGroupValue("_____server_message", "messages").Items()[0];
  // Of the content only the description and the code are left; the oversized address and the
  // unknown key are gone.
  EXPECT_EQ(StringExtension::FromBase64(first["Content"].AsText().value_or("")),
            R"({"description":")" + rows[0].description + R"(","code":"ok"})");
}

// The last two codes name a player, but the id must stay as it was: a fault in the goods refuses
// the whole code before any of it is applied.
TEST_F(InboxTest, AMalformedCodeGivesNothing) {
  const std::string player_id = GameDataHelper::Get().GetPlayerId();
  for (const char* code :
       {"coins, please", R"({"playerId": "x", "commoditys": 5})",
        R"({"playerId": "x", "commoditys": [{"boosterType": "booster_wild", "count": "9"}]})"}) {
    InboxHelper::ShowReportBonus(code);
    EXPECT_EQ(MySceneManager::AllSceneCount(), 0) << code;
    EXPECT_EQ(GameDataHelper::Get().GetPlayerId(), player_id) << code;
  }
}

// Unlike a malformed code, one with unknown names is applied in part. The minutes are cut to whole
// ones, 30.9 to 30, and booster_wild takes its count and ignores its minutes. Granting after the
// restart shows that the reward was saved as owed.
TEST_F(InboxTest, ACodeGivesFreeMinutesAndSkipsAChapterOrBoosterThatDoesNotExist) {
  MyBoosterHelper::ClearBoosters();
  InboxHelper::ShowReportBonus(R"({"maxLevel": 999, "playerId": "moved", "commoditys": [
      {"boosterType": "booster_free_play", "minute": 30.9},
      {"boosterType": "booster_wild", "count": 2, "minute": 30},
      {"boosterType": "booster_golden_goose", "count": 5}]})");
  Restart();
  Reward::GrantAllOwed();

  EXPECT_FALSE(GameDataHelper::Get().GetGroupValue("boosters", "booster_golden_goose").IsObject());

  EXPECT_NEAR(MyBoosterHelper::GetBoosterRemainTime("booster_free_play").TotalMinutes(), 30, 0.1);
  EXPECT_FALSE(MyBoosterHelper::IsFreeing("booster_wild"));
  EXPECT_EQ(MyBoosterHelper::GetBoosterNumber("booster_wild"), 2);
  EXPECT_EQ(GameDataHelper::Get().GetPlayerId(), "moved");
  EXPECT_FALSE(GameDataHelper::Get().HasValue("play_chapter"));
}

// A button appears only for a newer version. The line break after 1.10.0 does no harm, and a text
// that is no version offers nothing.
TEST_F(InboxTest, OnlyANewerVersionIsOffered) {
  for (const auto& [version, buttons] :
       {std::pair("1.10.0\n", 1u), std::pair("1.5.0", 0u), std::pair("next", 0u)}) {
    UseFiles({{"new_version.txt", version}});
    EXPECT_EQ(LocalMessageHelper::GetMessage().back().buttons.size(), buttons) << version;
  }
}

}  // namespace
}  // namespace Quindle
