#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "farm/slots/server_activity_match_info.h"
#include "farm/slots/slots_config.h"

namespace Quindle {

namespace ProtoData::Dice {
class GetMatchResponse;
}
struct ChapterConfig;

// How the player finished in a match whose reward they have not claimed yet.
struct RewardRank {
  static constexpr int kUnlisted = std::numeric_limits<int>::max();

  std::string match_id;
  int rank = kUnlisted;
  int room_size = 0;  // members, not seats
};

// The slot machine's tables, and the client of its tournament. The server runs timed matches and
// ranks each room by score; the save document has one record for each match that the player joined,
// until its reward is claimed. Failed requests are dropped: the next visit to the hub asks again.
// Each group below has its own file.
class MySlotsHelper {
 public:
  using MatchInfo = std::shared_ptr<ServerActivityMatchInfo>;

  // --- my_slots_helper_tables.cpp ---

  static void Initialize();
  // A row drawn by weight, and the first row. Both are null when the table is empty.
  static const SlotsConfig* RandomSlotsConfig();
  static const SlotsConfig* TutorialSlotsConfig();
  // Logs how often each row comes up in many draws.
  static void DebugRandomSlotsConfig();
  // Null when the rank wins nothing.
  static const SlotsRewardConfig* FindReward(int rank, int room_size);

  // --- my_slots_helper_server.cpp ---

  // Null until the server has answered once.
  static const MatchInfo& CurrentServerMatchInfo();
  // Raised after every answered query of the current match.
  static Event<>& ServerMatchChanged();

  // Asks for the current match. An answer schedules the next query, for when the match starts or
  // ends.
  static void DownloadPlayers();
  // These call back only when the request succeeds; the first with null for a reply without a
  // match.
  static void DownloadPlayers(const std::string& match_id, const std::string& room_id,
                              std::function<void(MatchInfo)> callback);
  static void DownloadResponse(
      const std::string& match_id, const std::string& room_id,
      std::function<void(const ProtoData::Dice::GetMatchResponse&)> callback);
  static void DelaySequence(float seconds);

  // Fetches the final standings of the matches whose reward is unclaimed.
  static void DownloadRewards();
  // Of the first such match whose standings have come.
  static std::optional<RewardRank> GetRewardRank();

  // Adds to the player's total and sends that. After a failure it goes with the next upload, or
  // when the hub next hears from the server.
  static void UploadScore(int score, bool refresh_hightscore);
  // Enters that many made-up players, for testing.
  static void UploadPlayer(int player_number);

  // --- my_slots_helper_records.cpp ---

  // Also while no match is known. Play stays closed until every reward is claimed.
  static bool HasUnhandledReward();
  // Whether the current match takes scores; whether the player has joined it; and both.
  static bool UploadAvailable();
  static bool TournamentStart();
  static bool TournamentVisable();
  static bool Contains(const std::string& match_id);

  // These two leave the saving to their caller.
  static void JoinTournament(const MatchInfo& match);
  static void ClearRewardMatch(const std::string& match_id);

  static std::int64_t LocalScore();
  // Raises the stored total of the current match to at least this, and saves.
  static void UpdateScore(std::int64_t online_score);
  static void UploadSuccess(const std::string& match_id, const std::string& room_id);

  // --- my_slots_helper_hub.cpp ---

  // The step of the hub's popup queue that leads the player to a match they have not joined.
  static bool StartTutorial(const ChapterConfig& chapter_config);

 private:
  struct RoomKey {
    auto operator<=>(const RoomKey&) const = default;
    std::string match_id;
    std::string room_id;
  };
  struct ServerState;

  static void OnCurrentMatch(const MatchInfo& match);
  static std::vector<RoomKey> UnclaimedRooms();
  static void RefreshHubButton();
  static void SendMissingPoints(ServerActivityMatchInfo& match);
};

}  // namespace Quindle
