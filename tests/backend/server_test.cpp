/*
 * Sends whole requests through the server's Handle() and checks the replies: protobuf messages for
 * the game's commands, plain GETs for downloads. Error code 1 means success. Helpers built on
 * Ask() expect it by themselves, while refusals go through PostBytes(), which leaves the code to
 * the test. Every test has a server of its own, so state passes only between the requests of one
 * test, and there their order matters.
 */
#include "backend/backend_test.h"
#include "backend/handlers/messages.h"
#include "proto/base.pb.h"
#include "proto/dice.pb.h"
#include "proto/message.pb.h"
#include "proto/player_base.pb.h"
#include "proto/storage.pb.h"

namespace Backend {
namespace {

using namespace Quindle::ProtoData;
using namespace Quindle::ProtoData::PlayerBase;
using Platform::HttpRequest;

class ServerTest : public BackendTest {
 protected:
  // Uploads as the device "device_" + player, so a later Offered("a", "device_a") asks from the
  // device that uploaded the save of "a".
  void Upload(const std::string& player, const std::string& social, const std::string& data) {
    UpdateGameDataRequest request;
    request.set_player_id(player);
    request.set_social_id(social);
    request.set_hash_code("device_" + player);
    request.set_data(data);
    Ask<BaseResponse>("/player/105", request);
  }

  // What the server offers this device, or the word "nothing" when the reply succeeds but carries
  // no data.
  std::string Offered(const std::string& player, const std::string& hash_code) {
    DownloadGameDataRequest request;
    request.set_player_id(player);
    request.set_hash_code(hash_code);
    const auto response = Ask<DownloadGameDataResponse>("/player/106", request);
    return response.has_data() ? response.data().data() : "nothing";
  }

  // Serves both lookups that answer with a player id: /player/110 by social id and /player/109 by
  // sync code.
  std::string PlayerOf(const std::string& path, const std::string& id) {
    SyncRequest request;
    request.set_sync_id(id);
    return Ask<SyncResponse>(path, request).player_id();
  }

  // Lists the messages to "ann" that come after the tick `since`. Passing the last_ticks of one
  // reply into the next call walks through the inbox.
  Message::ListMessageResponse Inbox(std::int64_t since) {
    Message::ListMessageRequest request;
    request.set_player_id("ann");
    request.set_last_ticks(std::to_string(since));
    return Ask<Message::ListMessageResponse>("/message/503", request);
  }

  // Gives the error code instead of expecting success, because several tests write batches that
  // must be refused.
  int WriteRows(const std::string& payload) {
    Storage::TableBatchWriteRequest request;
    request.set_table_name("T");
    request.set_payload(payload);
    return PostBytes<BaseResponse>("/storage/103", request.SerializeAsString()).error_code();
  }

  std::string Rows(const std::string& filter) {
    Storage::TableQueryRequest request;
    request.set_table_name("T");
    request.set_filter(filter);
    return Ask<Storage::TableQueryResponse>("/storage/102", request).payload();
  }
};

TEST_F(ServerTest, OffersACopyOnlyToADeviceThatDidNotUploadIt) {
  EXPECT_EQ(Offered("a", "device_a"), "nothing");
  Upload("a", "", "first");
  EXPECT_EQ(Offered("a", "device_a"), "nothing");
  EXPECT_EQ(Offered("a", "device_b"), "first");
  // The quotes must be compared as part of the id. Spliced into a query as they are, they would
  // make a condition that is true for every row, and "first" would come back.
  EXPECT_EQ(Offered("' OR ''='", "device_b"), "nothing");
}

TEST_F(ServerTest, AnAccountHasOneSaveWhicheverPlayerIdAsks) {
  EXPECT_EQ(PlayerOf("/player/110", "robin"), "");
  Upload("a", "robin", "of a");
  Upload("stranger", "", "of a guest");
  Upload("b", "robin", "of b");
  EXPECT_EQ(PlayerOf("/player/110", "robin"), "b");
  // Player "a" asks from its own device and still gets a copy, because the account's save is now
  // the one "b" uploaded from another device.
  EXPECT_EQ(Offered("a", "device_a"), "of b");
  // This save was uploaded between the two for "robin" and must be neither replaced by them nor
  // mixed up with them.
  EXPECT_EQ(Offered("stranger", "device_a"), "of a guest");
}

TEST_F(ServerTest, ASyncCodeLeadsToItsPlayersCopy) {
  GetSyncCodeRequest request;
  request.set_player_id("a");
  // The data travels with the request for the code; no upload comes before it. The code then leads
  // to a player id, which the restore takes as its data id.
  request.set_data("coded");
  const std::string code = Ask<GetSyncCodeResponse>("/player/108", request).code();
  RestoreGameDataRequest restore;
  restore.set_data_id(PlayerOf("/player/109", code));
  EXPECT_EQ(Ask<DownloadGameDataResponse>("/player/107", restore).data().data(), "coded");
}

TEST_F(ServerTest, ListsEachMessageOnceEvenWhenTheClockStandsStill) {
  EXPECT_TRUE(Inbox(0).has_messages());
  const auto post = [&](const char* receiver, const char* content) {
    server.Transact([&](Context& c) { Post(c, {.receiver_id = receiver, .content = content}); });
  };
  // All posts here happen at the same instant, so the server can't use the bare time as a
  // message's tick: "two" would then not come after the last_ticks of the first reply and would
  // never be listed.
  post("ann", "one");
  post("bob", "not hers");
  const auto first = Inbox(0);
  ASSERT_EQ(first.messages().internal_data_size(), 1);
  post("ann", "two");
  const auto second = Inbox(first.last_ticks());
  ASSERT_EQ(second.messages().internal_data_size(), 1);
  EXPECT_EQ(second.messages().internal_data(0).content(), "two");
  // A reply with nothing new must repeat the tick it was asked with, or a client that polls would
  // lose its place.
  EXPECT_EQ(Inbox(second.last_ticks()).last_ticks(), second.last_ticks());

  Message::ReadRequest read;
  read.set_player_id("ann");
  read.set_message_id(first.messages().internal_data(0).message_id());
  Ask<BaseResponse>("/message/504", read);
  // Messages are listed oldest first, so 0 is "one", which was marked as read, and 1 is "two",
  // which was not.
  EXPECT_TRUE(Inbox(0).messages().internal_data(0).read());
  EXPECT_FALSE(Inbox(0).messages().internal_data(1).read());
}

TEST_F(ServerTest, WritesABatchOfRowsWhollyOrNotAtAll) {
  const std::string row = R"({"PartitionKey":"p","RowKey":"r","n":1})";
  // Nested 100,000 deep, which must end in an error code and not in an exhausted stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The first row is good and the second lacks its PartitionKey, so the good one must not be kept
  // either.
  EXPECT_EQ(WriteRows("[" + row + R"(,{"RowKey":"no partition"}])"), 1001);
  EXPECT_EQ(WriteRows(R"([{"PartitionKey":"p","RowKey":"r","n":)" + deep + "}]"), 1001);
  EXPECT_EQ(Rows(""), "[]");
  EXPECT_EQ(WriteRows("[" + row + R"(,{"PartitionKey":"q","RowKey":"r"}])"), 1);
  // The payload is compared as text: fields must come back in the order and spacing of `row`.
  EXPECT_EQ(Rows("PartitionKey eq 'p'"), "[" + row + "]");
}

TEST_F(ServerTest, AnswersAnyBytesWithAnErrorCodeAndKeepsServing) {
  // The fixed seed repeats the same bytes in each run, so a failure can be reproduced.
  Platform::Random random(1);
  for (const auto& [path, command] : Registry::Get().commands) {
    for (int length = 0; length < 60; ++length) {
      std::string bytes;
      for (int i = 0; i < length; ++i) bytes += static_cast<char>(random.Range(0, 256));
      EXPECT_GT(PostBytes<BaseResponse>(path, bytes).error_code(), 1) << path;
      BaseResponse raw;
      // Goes round PostBytes() and its base64, so that the decoding of the form and of the base64
      // meets broken input too, not only the protobuf parser.
      raw.ParseFromString(server.Handle({"POST", "http://test" + path, {}, "args=" + bytes}).body);
      EXPECT_GT(raw.error_code(), 1) << path;
    }
  }
  EXPECT_EQ(PostBytes<BaseResponse>("/player/999", "").error_code(), 404);
  // Upload() expects success, which shows that the server still works after all of the above.
  Upload("a", "", "still here");
}

TEST_F(ServerTest, RefusesWhatIsOverWhatItStoresOrOneReplyHolds) {
  const auto send = [&](size_t content_bytes, size_t name_bytes) {
    Message::SendRequest request;
    request.set_player_id("flooder");
    request.set_receiver_id("ann");
    request.set_receiver_name(std::string(name_bytes, 'n'));
    request.set_content(std::string(content_bytes, 'c'));
    return PostBytes<BaseResponse>("/message/501", request.SerializeAsString());
  };
  const auto save = [&](size_t bytes) {
    UpdateGameDataRequest request;
    request.set_player_id("a");
    request.set_data(std::string(bytes, 's'));
    return PostBytes<BaseResponse>("/player/105", request.SerializeAsString());
  };
  // A JSON array of `count` rows whose keys run on from `first`: rows(100, 2000, 200) gives
  // "00200" to "00299". Different starts keep later batches from overwriting earlier ones.
  const auto rows = [](int count, size_t filler, int first = 0) {
    std::string payload;
    for (int i = 0; i < count; ++i) {
      payload += fmt::format(R"({}{{"PartitionKey":"p","RowKey":"{:05}","f":"{}"}})", i ? "," : "[",
                             first + i, std::string(filler, 'f'));
    }
    return payload + "]";
  };
  const auto record = [&](size_t name_bytes) {
    Dice::UpdateMatchRequest request;
    request.mutable_record()->set_player_id("a");
    request.mutable_record()->set_player_name(std::string(name_bytes, 'n'));
    return PostBytes<BaseResponse>("/slots/101", request.SerializeAsString()).error_code();
  };

  // The limits are inclusive: 16,384 bytes of content with a name of 256 pass, and one byte more
  // of either is refused.
  EXPECT_EQ(send(16 << 10, 256).error_code(), 1);
  const BaseResponse over = send((16 << 10) + 1, 0);
  EXPECT_EQ(over.error_code(), 1001);
  EXPECT_EQ(over.extra_state(), "a message's content is 16385 bytes, over the most of 16384");
  EXPECT_EQ(send(0, 257).error_code(), 1001);
  EXPECT_EQ(save(4 << 20).error_code(), 1);
  EXPECT_EQ(save((4 << 20) + 1).error_code(), 1001);
  EXPECT_EQ(WriteRows(rows(101, 0)), 1001);
  EXPECT_EQ(WriteRows(rows(1, 256 << 10)), 1001);
  EXPECT_EQ(record(5000), 1001);
  // Only shows that the size is no longer the objection; the request may still fail for another
  // reason.
  EXPECT_NE(record(0), 1001);

  // A reply that would hold more than the most is refused; one that asks for fewer rows is not.
  for (int batch = 0; batch < 6; ++batch) ASSERT_EQ(WriteRows(rows(100, 2000, batch * 100)), 1);
  Storage::TableQueryRequest query;
  query.set_table_name("T");
  // The 600 rows carry 2000 bytes of filler each, over 1.2 million bytes together. The query is
  // refused whole, without a cut-off payload that could pass for the full result.
  const auto all =
      PostBytes<Storage::TableQueryResponse>("/storage/102", query.SerializeAsString());
  EXPECT_EQ(all.error_code(), 1001);
  EXPECT_FALSE(all.has_payload());
  query.set_limit(50);
  EXPECT_EQ(nlohmann::json::parse(Ask<Storage::TableQueryResponse>("/storage/102", query).payload())
                .size(),
            50);
}

TEST_F(ServerTest, ListsAnInboxAPartAtATime) {
  for (int i = 0; i < 150; ++i) {
    server.Transact([&](Context& c) { Post(c, {.receiver_id = "ann", .content = "{}"}); });
  }
  const auto first = Inbox(0);
  EXPECT_EQ(first.messages().internal_data_size(), 100);
  // The first reply's last_ticks must be that of the 100th message, the last one it lists. The
  // tick of the newest would skip the remaining 50.
  EXPECT_EQ(Inbox(first.last_ticks()).messages().internal_data_size(), 50);
}

TEST_F(ServerTest, DamagedDataGivesAnErrorCode) {
  // The fixture has already built the server, so the damage is met while it answers a request and
  // must become code 500, not an exception out of Handle().
  ASSERT_TRUE(host.storage().Write("server.sqlite", std::string(4096, 'x')));
  EXPECT_EQ(WriteRows("[]"), 500);
}

TEST(DownloadServer, LeadsToShippedFilesAndToNothingElse) {
  const Platform::TemporaryFolder folder;
  ASSERT_TRUE(Platform::ReplaceFile(folder.path() / "shipped/a/b.txt", "content"));
  // Lies beside the shipped folder, one ".." away, so a path that climbs out would find a real
  // file and not get its 404 by chance.
  ASSERT_TRUE(Platform::ReplaceFile(folder.path() / "secret.txt", "secret"));
  Platform::HeadlessHost host({}, folder.path() / "shipped");
  Server server(host.storage(), host.clock(), Platform::Durability::kCached);
  const auto get = [&](const std::string& url) { return server.Handle(HttpRequest::Get(url)); };

  const auto answer = nlohmann::json::parse(get("http://test:1/download/a/b.txt").body);
  // The link must repeat the host and port of the request, so that the client can reach it the
  // same way; the next line follows it to the content.
  EXPECT_TRUE(answer["Url"].get<std::string>().starts_with("http://test:1/"));
  EXPECT_EQ(get(answer["Url"]).body, "content");
  for (const char* path : {"download/none", "download/../secret.txt", "files/%2E%2E/secret.txt"}) {
    EXPECT_EQ(get(std::string("http://test/") + path).status, 404) << path;
  }
}

}  // namespace
}  // namespace Backend
