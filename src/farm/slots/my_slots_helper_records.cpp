/*
 * Keeps the save document's list of match records and derives from it, and from the current match,
 * what the player may do. A new record holds only the match id; a stored score adds the room and
 * the points, and an answered upload adds the room and a flag. A flagged record of any match but
 * the current one is an unclaimed reward, and it blocks uploads until ClearRewardMatch removes it.
 */
#include <algorithm>

#include "data/game_data_helper.h"
#include "data/sane_count.h"
#include "farm/slots/my_slots_helper.h"

namespace Quindle {
namespace {

constexpr const char* kSlotMatches = "_______slot_match";
constexpr const char* kMatchId = "match_id";
constexpr const char* kRoomId = "room_id";
constexpr const char* kPlayerScore = "player_score";
constexpr const char* kUploadSuccess = "upload_success";

// The array is a copy, so additions and removals reach the document only through Store.
JsonValue::Array Records() { return GameDataHelper::Get().GetValue(kSlotMatches).Items(); }

void Store(JsonValue::Array records) {
  GameDataHelper::Get().SetValue(kSlotMatches, std::move(records));
}

bool IsOf(const JsonValue& record, const std::string& match_id) {
  return record[kMatchId].AsText() == match_id;
}

// Edits every record of the match. When there is none, the list goes back unchanged. Writing to
// disk is left to the caller.
void EditRecordsOf(const std::string& match_id, const std::function<void(JsonValue&)>& edit) {
  JsonValue::Array records = Records();
  for (JsonValue& record : records) {
    if (IsOf(record, match_id)) edit(record);
  }
  Store(std::move(records));
}

}  // namespace

// A match in which no score ever reached the server has no reward.
std::vector<MySlotsHelper::RoomKey> MySlotsHelper::UnclaimedRooms() {
  std::vector<RoomKey> rooms;
  const MatchInfo& current = CurrentServerMatchInfo();
  for (const JsonValue& record : Records()) {
    const std::optional<std::string> match_id = record[kMatchId].AsText();
    // Without a current match a finished match cannot be told from the running one, so the list
    // stays empty. With m2 current and records for m1 (flagged), m2 and m3 (no flag), only m1 is
    // returned.
    if (current && match_id && *match_id != current->match_id && record.Contains(kUploadSuccess)) {
      rooms.push_back({*match_id, record[kRoomId].AsText().value_or("")});
    }
  }
  return rooms;
}

bool MySlotsHelper::HasUnhandledReward() {
  return !CurrentServerMatchInfo() || !UnclaimedRooms().empty();
}

bool MySlotsHelper::UploadAvailable() {
  // HasUnhandledReward is true while no match is known, so the dereference is reached only with a
  // match.
  return !HasUnhandledReward() && CurrentServerMatchInfo()->Available();
}

bool MySlotsHelper::TournamentStart() {
  return CurrentServerMatchInfo() && Contains(CurrentServerMatchInfo()->match_id);
}

bool MySlotsHelper::TournamentVisable() { return UploadAvailable() && TournamentStart(); }

bool MySlotsHelper::Contains(const std::string& match_id) {
  return std::ranges::any_of(Records(), [&](const auto& record) { return IsOf(record, match_id); });
}

void MySlotsHelper::JoinTournament(const MatchInfo& match) {
  // Joining twice leaves one record.
  if (!match || !match->Available() || Contains(match->match_id)) return;
  GameDataHelper::Get().Edit({kSlotMatches}).Append(JsonValue().Set(kMatchId, match->match_id));
}

void MySlotsHelper::ClearRewardMatch(const std::string& match_id) {
  JsonValue::Array records = Records();
  std::erase_if(records, [&](const JsonValue& record) { return IsOf(record, match_id); });
  Store(std::move(records));
}

std::int64_t MySlotsHelper::LocalScore() {
  const MatchInfo& match = CurrentServerMatchInfo();
  for (const JsonValue& record : Records()) {
    if (match && IsOf(record, match->match_id)) return SaneCount(record[kPlayerScore].ToInt());
  }
  return 0;
}

void MySlotsHelper::UpdateScore(std::int64_t online_score) {
  const MatchInfo& match = CurrentServerMatchInfo();
  if (online_score <= 0 || !match) return;
  EditRecordsOf(match->match_id, [&](JsonValue& record) {
    record.Set(kRoomId, match->room_id);
    // The higher total wins: a stored 120 survives an online 90, which may simply lack points not
    // uploaded yet, while 150 replaces it.
    record.Set(kPlayerScore, std::max(online_score, record[kPlayerScore].ToLong()));
  });
  GameDataHelper::Get().Save();
}

void MySlotsHelper::UploadSuccess(const std::string& match_id, const std::string& room_id) {
  bool first = false;
  EditRecordsOf(match_id, [&](JsonValue& record) {
    // Has to look before the next line sets the flag. Later uploads find it set and skip the save.
    first |= !record.Contains(kUploadSuccess);
    record.Set(kRoomId, room_id).Set(kUploadSuccess, true);
  });
  // It is what entitles the player to the match's reward.
  if (first) GameDataHelper::Get().Save();
}

}  // namespace Quindle
