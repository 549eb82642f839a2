/*
 * Checks what the client sends to its server and how it takes the answers, for table rows, player
 * messages and the player's profile. The tests steer the connection through `down` and
 * `forged_reply`, let time pass with Step or RunFor, and then read the traffic or what the
 * callbacks noted. Sent reports the commands since its previous call, so each reading also clears
 * the record for the next.
 */
#include "data/quindle_player_helper.h"
#include "proto/message.pb.h"
#include "proto/storage.pb.h"
#include "server/azure_table_helper.h"
#include "server/server_message_helper.h"
#include "support/client_test.h"

namespace Quindle {
namespace {

using namespace ProtoData::Message;
using ProtoData::Storage::TableBatchWriteRequest;
using ReportsTest = ClientTest;
using MessagesTest = ClientTest;
using ProfileTest = ClientTest;

TEST_F(ReportsTest, BacksOffUntilTheServerTakesTheRow) {
  AzureTableHelper& tables = AzureTableHelper::Get();
  const JsonValue row = JsonValue::Object{{"PartitionKey", "p"}, {"RowKey", "r"}};
  down = true;
  tables.Report("T", row);
  // The waits match a delay that doubles from 2 seconds and is held between 10 and 300: 2, 4 and 8
  // become 10, while 512 and 1024 become 300. Looking half a second early shows that no retry
  // comes too soon.
  for (const int wait : {10, 10, 10, 16, 32, 64, 128, 256, 300, 300}) {
    EXPECT_EQ(Sent("storage"), Commands{103});
    RunFor(wait - 0.5);
    EXPECT_EQ(Sent("storage"), Commands()) << wait;
    RunFor(0.5);
  }
  down = false;
  // Longer than the largest wait of 300, so the pending retry is sure to run and, by succeeding,
  // put the delay back to 10.
  RunFor(301);
  EXPECT_EQ(tables.DelayTime(), 10);

  JsonValue stored;
  AzureTableHelper::QuerySingle("T", "p", "none", [](const JsonValue&) { ADD_FAILURE(); });
  AzureTableHelper::QuerySingle("T", "p", "r", [&](const JsonValue& found) { stored = found; });
  Step(3);
  EXPECT_EQ(stored, row);
}

TEST_F(MessagesTest, SupportGetsTheMessageAndTheSenderHearsHowItWent) {
  std::vector<bool> outcomes;
  for (const bool unreachable : {true, false}) {
    down = unreachable;
    ServerMessageHelper::Send("Help", "A \"goat\"", [&](bool sent) { outcomes.push_back(sent); });
    Step(3);
  }
  EXPECT_EQ(outcomes, (std::vector{false, true}));

  std::vector<Message> sent;
  ServerMessageHelper::ListSendMessage(
      "", "0", [&](const auto& reply) { sent = ServerMessageHelper::MessagesOf(reply); });
  Step(3);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].content(), R"({"title":"Help","description":"A \"goat\""})");
  EXPECT_EQ(sent[0].receiver_id() + sent[0].receiver_name() + sent[0].sender_name(),
            "AdminSupportGuest");
}

TEST_F(MessagesTest, TakesAReplyWithNoListOrWithGapsAndIgnoresAFailure) {
  int changes = 0;
  ServerMessageHelper::Get().on_changed.Add([&] { ++changes; });
  const auto fetch = [&](const ListMessageResponse& reply) {
    forged_reply = reply.SerializeAsString();
    ServerMessageHelper::Get().ListReceiveMessage();
    Step(3);
  };
  ListMessageResponse reply;
  reply.set_error_code(500);
  fetch(reply);
  EXPECT_EQ(changes, 0);
  reply.set_error_code(1);
  fetch(reply);
  // Flags and entries pair up by position: "gap" is flagged absent, "real" is not, and the third
  // flag has no entry, so one message is left.
  for (const bool absent : {true, false, false})
    reply.mutable_messages()->add_internal_null(absent);
  for (const char* id : {"gap", "real"})
    reply.mutable_messages()->add_internal_data()->set_message_id(id);
  fetch(reply);
  EXPECT_EQ(changes, 2);
  ASSERT_EQ(ServerMessageHelper::MessagesOf(reply).size(), 1);
  EXPECT_EQ(ServerMessageHelper::MessagesOf(reply)[0].message_id(), "real");
}

TEST_F(ProfileTest, TakesTheSocialNameOnlyWhileItHasNoneAndTheLoginStillHolds) {
  QuindlePlayerHelper& profile = QuindlePlayerHelper::Get();
  PerWorld<StandInSocial>().scripted_answer = "finch";
  // The login's own callback logs out again, so "finch" belongs to a login that is over and must
  // not replace "Guest".
  MySocialHelper::Login(SocialPlatform::kFacebook, [] { MySocialHelper::Logout(); });
  RunFor(1);
  EXPECT_TRUE(profile.PlayerNameEmpty());
  EXPECT_EQ(profile.device_farm_player()->play_name, "Guest");
  profile.UploadPlayer();
  EXPECT_EQ(Sent("storage"), Commands());

  LogIn("robin");
  // The second login changes the row's key to "wren" but keeps the name that "robin" gave.
  LogIn("wren");
  profile.UploadPlayer();
  EXPECT_EQ(LastRequest<TableBatchWriteRequest>().payload(),
            R"([{"PartitionKey":"wren","RowKey":"1","play_name":"Robin","player_id":")" +
                profile.device_farm_player()->player_id +
                R"(","avatar":null,"max_level":1,"crop_number":0,"total_star":0}])");
}

}  // namespace
}  // namespace Quindle
