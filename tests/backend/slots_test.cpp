/*
 * Drives the slots match service through two requests, one that asks for a room and one that
 * reports a score, and checks the rooms that come back. The fixture pins the host's clock, and the
 * tests move it by hand, because rivals' scores, the end of a match and the rest after it depend
 * on the time. Scores turns a reply into a map by player, so that whole standings can be compared
 * at once.
 */
#include <map>

#include "backend/backend_test.h"
#include "proto/dice.pb.h"

namespace Backend {
namespace {

using namespace Quindle::ProtoData::Dice;
using Platform::DateTime;

constexpr double kHour = 3600;

class SlotsServerTest : public BackendTest {
 protected:
  SlotsServerTest() { host.clock().SetNow(DateTime(2024, 5, 16, 12)); }

  GetMatchResponse Query(const std::string& player, const std::string& match = "",
                         const std::string& room = "") {
    GetMatchRequest request;
    request.set_player_id(player);
    request.set_match_id(match);
    request.set_room_id(room);
    return Ask<GetMatchResponse>("/slots/102", request);
  }

  GetMatchResponse Upload(const std::string& player, int score) {
    UpdateMatchRequest request;
    request.mutable_record()->set_player_id(player);
    request.mutable_record()->set_score(score);
    return PostBytes<GetMatchResponse>("/slots/101", request.SerializeAsString());
  }

  // By player. Also checks that the ranks are 1 to n, in the order of the scores.
  static std::map<std::string, std::int64_t> Scores(const GetMatchResponse& room) {
    std::map<std::string, std::int64_t> scores;
    // Starts at the largest value so that the first record passes; the exchange below then makes
    // each score the bound for the next. Equal scores pass, a rise fails.
    std::int64_t above = INT64_MAX;
    for (const Record& record : room.top_players().internal_data()) {
      scores[record.player_id()] = record.score();
      // The map has just taken this record, so its size is the expected rank. A player listed
      // twice would not make it grow, and the check would fail.
      EXPECT_EQ(record.rank(), scores.size());
      EXPECT_LE(record.score(), std::exchange(above, record.score()));
    }
    return scores;
  }
};

TEST_F(SlotsServerTest, ANewcomerGetsTheSeatTheyWereShownAndRivalsWhoseScoresGrow) {
  const GetMatchResponse preview = Query("ann");
  auto before = Scores(preview);
  EXPECT_EQ(before.size(), preview.room_size() - 1);

  const GetMatchResponse joined = Upload("ann", 150);
  before["ann"] = 150;
  EXPECT_EQ(joined.room_id(), preview.room_id());
  EXPECT_EQ(Scores(joined), before);

  host.clock().Advance(24 * kHour);
  for (const auto& [player, score] : Scores(Query("ann"))) {
    // Both sides are booleans: after a day each rival must have grown, and ann must not have.
    EXPECT_EQ(score > before.at(player), player != "ann") << player;
  }
}

TEST_F(SlotsServerTest, TheScoreIsATotalThatNeverFalls) {
  // Uploads replace the score rather than add to it: these sum to 700, yet 250 is kept, and the
  // late 100 does not lower it.
  for (const int score : {100, 250, 250, 100}) Upload("ann", score);
  EXPECT_EQ(Scores(Query("ann")).at("ann"), 250);
  EXPECT_NE(Upload("ann", -1).error_code(), 1);
  EXPECT_NE(Upload("", 1).error_code(), 1);
}

TEST_F(SlotsServerTest, AFullRoomOpensAnother) {
  const int seats = Query("ann").room_size();
  // So far ann has only asked, which takes no seat. These players fill the room, so her first
  // score must land in another.
  for (int i = 0; i < seats; ++i) Upload("p" + std::to_string(i), 10);
  EXPECT_EQ(Scores(Query("p0")).size(), seats);
  EXPECT_NE(Upload("ann", 10).room_id(), Query("p0").room_id());
}

TEST_F(SlotsServerTest, AMatchRollsOverAndKeepsItsFinalStandings) {
  const GetMatchResponse old = Upload("ann", 900);
  EXPECT_EQ(DateTime(old.end_time()), DateTime(2024, 5, 19));
  // At exactly end_time the match is already over: a plain query shows the next one, and uploads
  // are refused until it starts.
  host.clock().SetNow(DateTime(old.end_time()));
  const auto standings = Scores(Query("ann", old.match_id(), old.room_id()));
  EXPECT_EQ(standings.at("ann"), 900);
  EXPECT_EQ(Query("ann").start_time(), old.next_time());
  EXPECT_NE(Upload("ann", 950).error_code(), 1) << "no scores during the rest";

  host.clock().Advance(1000 * kHour);
  EXPECT_EQ(Scores(Upload("ann", 5)).at("ann"), 5);
  EXPECT_EQ(Scores(Query("ann", old.match_id(), old.room_id())), standings);
}

TEST_F(SlotsServerTest, IdsThatNameNothingGetAnEmptyRoom) {
  // A word, a negative number and one too large for 32 bits. The reply still repeats both ids, so
  // the second case gives "-37".
  for (const char* match : {"elsewhere", "-3", "99999999999999999"}) {
    const GetMatchResponse reply = Query("ann", match, "7");
    EXPECT_EQ(reply.match_id() + reply.room_id(), match + std::string("7"));
    EXPECT_TRUE(Scores(reply).empty());
  }
}

}  // namespace
}  // namespace Backend
