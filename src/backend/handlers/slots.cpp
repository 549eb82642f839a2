// The slot tournament: players take a seat with their first score, and computer players fill the
// seats that are left.
#include <algorithm>
#include <charconv>

#include "backend/handler.h"
#include "backend/tournament/computer_players.h"
#include "backend/tournament/match.h"

namespace Backend {
namespace {

using namespace Quindle::ProtoData::Dice;

constexpr int kRoomSize = 20;
constexpr std::uint64_t kSeedsPerMatch = 1'000'003;
// A record is a few short texts and numbers; a room's reply holds twenty of them.
constexpr size_t kMostRecordBytes = 4096;

// `scored` is when the score last rose: of two equal scores, the earlier ranks higher.
BACKEND_TABLE(kSlotPlayers,
              "CREATE TABLE IF NOT EXISTS slot_players (match INTEGER, player TEXT, room INTEGER, "
              "joined INTEGER, score INTEGER, scored INTEGER, record BLOB, "
              "PRIMARY KEY (match, player))");

// The player's room, or the one that they would join now. Rooms count from 1.
std::int64_t RoomOf(Database& db, Match match, const std::string& player) {
  const std::vector<Row> seat = db.Run(
      "SELECT room FROM slot_players WHERE match = ? AND player = ?", {match.number, player});
  if (!seat.empty()) return seat[0].Int(0);
  const std::vector<Row> taken =
      db.Run("SELECT COUNT(*) FROM slot_players WHERE match = ?", {match.number});
  return taken[0].Int(0) / kRoomSize + 1;
}

std::vector<Record> Standings(Context& context, Match match, std::int64_t room,
                              const std::string& asker) {
  std::vector<Record> records;
  const Platform::DateTime until = std::min(context.now, match.End());
  Platform::DateTime opened = until;
  for (const Row& row : context.db.Run("SELECT record, score, joined FROM slot_players "
                                       "WHERE match = ? AND room = ? ORDER BY scored, rowid",
                                       {match.number, room})) {
    Record& record = records.emplace_back();
    Require(record.ParseFromString(row.Text(0)), ErrorCode::kInternalError);
    record.set_score(row.Int(1));
    opened = std::min(opened, Platform::DateTime(row.Int(2)));
  }

  // A newcomer is shown the room with their seat free. Its computer players start when it opens, so
  // that joining late is no handicap.
  const bool seated = std::any_of(records.begin(), records.end(),
                                  [&](const Record& r) { return r.player_id() == asker; });
  const int free_seats = kRoomSize - static_cast<int>(records.size()) - (seated ? 0 : 1);
  const std::vector<Record> rivals = ComputerPlayers(match.number * kSeedsPerMatch + room,
                                                     std::max(free_seats, 0), until - opened);
  records.insert(records.end(), rivals.begin(), rivals.end());
  std::stable_sort(records.begin(), records.end(),
                   [](const Record& a, const Record& b) { return a.score() > b.score(); });
  return records;
}

GetMatchResponse Describe(Context& context, Match match, std::int64_t room,
                          const std::string& asker) {
  GetMatchResponse response;
  response.set_match_id(match.Id());
  response.set_room_id(std::to_string(room));
  response.set_room_size(kRoomSize);
  response.set_start_time(match.Start().Ticks());
  response.set_end_time(match.End().Ticks());
  response.set_next_time(match.Next().Start().Ticks());
  response.set_server_time(context.now.Ticks());
  RecordList& list = *response.mutable_top_players();
  for (Record& record : Standings(context, match, room, asker)) {
    record.set_rank(list.internal_data_size() + 1);
    *list.add_internal_data() = std::move(record);
    list.add_internal_null(false);
  }
  return response;
}

// The score is a total, so a request that is repeated or overtaken does no harm.
GetMatchResponse UpdateMatch(Context& context, const UpdateMatchRequest& request) {
  const Record& record = request.record();
  Require(!record.player_id().empty() && record.score() >= 0);
  RequireAtMost(record.SerializeAsString(), kMostRecordBytes, "a player's record");
  const Match match = Match::At(context.now);
  Require(context.now >= match.Start(), ErrorCode::kNotSupported);
  const std::int64_t room = RoomOf(context.db, match, record.player_id());
  context.db.Run(
      "INSERT INTO slot_players VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
      "record = excluded.record, score = MAX(score, excluded.score), "
      "scored = IIF(excluded.score > score, excluded.scored, scored)",
      {match.number, record.player_id(), room, context.now.Ticks(), record.score(),
       context.now.Ticks(), record.SerializeAsString()});
  return Describe(context, match, room, record.player_id());
}
BACKEND_COMMAND(UpdateMatch, "slots", 101);

// Ids that name nothing are answered with an empty room rather than refused: the game stays closed
// to a player until it has the standings of their last match.
GetMatchResponse GetMatch(Context& context, const GetMatchRequest& request) {
  Require(!request.player_id().empty());
  const std::optional<Match> match =
      request.match_id().empty() ? Match::At(context.now) : Match::FromId(request.match_id());
  const std::string& room_id = request.room_id();
  std::int64_t room = 0;
  std::from_chars(room_id.data(), room_id.data() + room_id.size(), room);

  GetMatchResponse response;
  if (match && room_id.empty()) room = RoomOf(context.db, *match, request.player_id());
  if (match && room > 0) response = Describe(context, *match, room, request.player_id());
  if (!request.match_id().empty()) {
    response.set_match_id(request.match_id());
    response.set_room_id(room_id);
  }
  return response;
}
BACKEND_COMMAND(GetMatch, "slots", 102);

}  // namespace
}  // namespace Backend
