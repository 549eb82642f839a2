#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

struct SolitairePlayer;

// One member of a tournament room.
struct ServerActivityPlayer {
  bool IsPlayer() const;

  // Never null. The local player's is the profile's own record.
  std::shared_ptr<SolitairePlayer> farm_player;
  int player_score = 0;
  int current_rank = 0;
};

// A match and the player's room in it, as last heard from the server, plus what the player has won
// since.
struct ServerActivityMatchInfo {
  bool Available() const;
  bool Finished() const;
  // For countdowns, which run on local time.
  DateTime LocalDeadline() const;

  // Finds the member who is this player, and on request seats them last when there is none.
  void UpdatePlayer(const std::shared_ptr<SolitairePlayer>& device_farm_player,
                    bool include_device_player);
  // Adds to the player's score and ranks the room anew.
  void UploadScore(int reward_score);

  // Fills a small room up to that many rows with placeholders, which do not count as members.
  void PadWithGuests(int rows);
  int MemberCount() const;
  // Null when nobody has that rank.
  std::shared_ptr<ServerActivityPlayer> AtRank(int rank) const;

  std::vector<std::shared_ptr<ServerActivityPlayer>> dice_players;
  std::shared_ptr<ServerActivityPlayer> dice_player;  // the local player's entry in that list
  std::string match_id;
  std::string room_id;
  int room_size = 0;  // seats, taken or not

  // Universal time. All but the first are moved to the game clock, which may differ from the
  // server's.
  DateTime server_start_time;
  DateTime start_time;
  DateTime deadline_time;
  DateTime next_time;

 private:
  void Seat(std::shared_ptr<SolitairePlayer> player);

  int guests = 0;
};

}  // namespace Quindle
