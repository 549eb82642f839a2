/*
 * Pins down the bytes and forms that go to the server and what a caller hears back. Messages are
 * serialized and compared as hex, while posts pass through ApiHelper to the host's network, which
 * records them and can answer from a script. Each callback ends up as a short text in `outcomes`,
 * and frames have to run before there is anything to read.
 */
#include "framework/net/api_helper.h"
#include "proto/base.pb.h"
#include "proto/dice.pb.h"
#include "proto/message.pb.h"
#include "proto/player_base.pb.h"
#include "server/proto_data_utility.h"
#include "server/proto_list.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using namespace ProtoData;
using Platform::HttpResponse;
using ::testing::ElementsAre;

std::string Hex(const ProtoBytes& bytes) {
  return fmt::format("{:02x}",
                     fmt::join(std::vector<unsigned char>(bytes->begin(), bytes->end()), ""));
}

// Each call makes a new buffer, so two calls with equal text still give requests that differ in
// identity.
ProtoBytes Bytes(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

class WireTest : public EngineTest {
 protected:
  // Notes the outcome as "ok 1", "failed 1001" or "failed -".
  void Post(ProtoBytes bytes, std::string_view server = "https://example.com/player/") {
    ApiHelper::HttpPost<BaseResponse>(server, 105, bytes, [this](bool success, const auto& reply) {
      outcomes.push_back((success ? "ok " : "failed ") +
                         (reply ? std::to_string(reply->error_code()) : "-"));
    });
  }

  std::vector<std::string> outcomes;
};

// A field starts with its number * 8 + its wire type as a varint: text 101 is 810, "aa06".
TEST_F(WireTest, RequestCarriesItsHeaderEveryNumberAndOnlyTheTextsThatWereSet) {
  host.mutable_device().app_version = "1.0";
  auto request = ProtoDataUtility::NewRequest<PlayerBase::UpdateGameDataRequest>();
  request.set_avatar_frame("");
  request.set_coins(-1);
  request.set_level(300);
  request.set_data("{}");
  // Numbers are written even when zero, while a text appears once it has been set, even to "". 300
  // is 2 * 128 + 44, hence ac 02, and -1 is widened to 64 bits, which takes ten bytes.
  EXPECT_EQ(Hex(ProtoDataUtility::Serialize(request)),
            "aa06054c696e7578"          // 101 "Linux"
            "b206084f6666696369616c"    // 102 "Official"
            "ba0603312e30"              // 103 "1.0"
            "c206064e6f726d616c"        // 104 "Normal"
            "d00600"                    // 106 0
            "e206027b7d"                // 108 "{}"
            "e806ac02"                  // 109 300
            "f00600"                    // 110 0
            "9007ffffffffffffffffff01"  // 114 -1
            "980700"                    // 115 0
            "b20700");                  // 118 ""
}

TEST_F(WireTest, NestedRecordsCarryTheirZerosButAnEmptyRoomSizeIsLeftOut) {
  Dice::UpdateMatchRequest request;
  request.mutable_record()->set_score(5);
  // ca06 is the key of field 105 and 0e its length of 14 bytes. Inside, 4805 is field 9 with the
  // score of 5, and the six other numbers are written as 0.
  EXPECT_EQ(Hex(ProtoDataUtility::Serialize(request)), "ca060e0800180030004805500058006000");

  Dice::GetMatchResponse response;
  response.set_room_size(0);
  response.mutable_top_players()->add_internal_null(true);
  EXPECT_EQ(Hex(ProtoDataUtility::Serialize(response)),
            "08001000b80600c00600ca06021001d00600d80600");
}

TEST_F(WireTest, ListReadsFlaggedAndMissingEntriesAsAbsent) {
  Message::MessageList list;
  for (const char* id : {"a", "gap", "c"}) list.add_internal_data()->set_message_id(id);
  // There is one flag more than there are entries. The second entry is flagged and the fourth does
  // not exist, so both read as absent.
  for (const bool absent : {false, true, false, false}) list.add_internal_null(absent);
  std::vector<std::string> ids;
  for (const auto& each : ProtoList(list).ToList()) ids.push_back(each ? each->message_id() : "-");
  EXPECT_THAT(ids, ElementsAre("a", "-", "c", "-"));
  // Find goes by the entries and not by their flags, so it still sees "gap".
  EXPECT_TRUE(ProtoList(list).Find([](const auto& each) { return each.message_id() == "gap"; }));
}

TEST_F(WireTest, FormHoldsTheCounterAndTheMessageInBase64) {
  Post(Bytes("\xFB\xFF"));
  ApiHelper::HttpPost("https://example.com\\raw", std::nullopt, Bytes("\xFB\xFF"), nullptr);
  Post(nullptr);
  Step();
  std::vector<std::string> sent;
  for (const auto& request : host.network().requests()) {
    sent.push_back(request.method + " " + request.url + " " + request.body);
  }
  // The bytes fb ff are "+/8=" in Base64, whose +, / and = are then escaped. The raw form escapes
  // twice, turning %2B into %252B, and adds no command to its address. Without bytes the body is
  // empty.
  EXPECT_THAT(sent, ElementsAre("POST https://example.com/player/105 requestId=1&args=%2B%2F8%3D",
                                "POST https://example.com/raw requestId=2&args=%252B%252F8%253D",
                                "POST https://example.com/player/105 "));
}

TEST_F(WireTest, OnlyTheErrorCodeDecidesAndEveryFailureCallsBack) {
  // 08 is the key of field 1, the error code: 01 succeeds even under status 500, and e9 07 is 7 *
  // 128 + 105 = 1001. A reply that holds just field 2 reads as code 0. A broken or empty body, or
  // no route, gives no reply object at all.
  for (const HttpResponse& response :
       {HttpResponse{500, "\x08\x01\x78\x07"},  // unknown field 15
        HttpResponse{200, "\x08\xE9\x07"}, HttpResponse{200, "\x10\x01"}, HttpResponse{200, "\xFF"},
        HttpResponse{200, ""}, HttpResponse::Failure("no route")}) {
    host.network().SetScript([&](const auto&) { return response; });
    Post(nullptr);
    Step(2);
  }
  Post(nullptr, "");
  Step(2);
  EXPECT_THAT(outcomes, ElementsAre("ok 1", "failed 1001", "failed 0", "failed -", "failed -",
                                    "failed -", "failed -"));
}

TEST_F(WireTest, OnlyTheVerySameRequestIsDroppedWhileInFlight) {
  const ProtoBytes same = Bytes("a");
  for (int i = 0; i < 2; ++i) {
    Post(same);
    Post(nullptr);
    Post(Bytes("a"));  // let go at once, so its memory would be free for the next
  }
  Step(2);
  // `same` and null each go out once, as their repeats are dropped, and both buffers from
  // Bytes("a") go out: 1 + 1 + 2 = 4. Once answered, `same` can be sent again.
  EXPECT_EQ(outcomes.size(), 4u);
  Post(same);
  Step(2);
  EXPECT_EQ(outcomes.size(), 5u);
}

}  // namespace
}  // namespace Quindle
