/*
 * Keeps the list of a tournament room in rank order and answers questions about the match's time.
 * UpdatePlayer must first find or seat the local player, because UploadScore does nothing without
 * that entry. Guests are ordinary entries in the list, told apart only by their count.
 */
#include "farm/slots/server_activity_match_info.h"

#include <algorithm>

#include "data/game_data_helper.h"
#include "data/solitaire_player.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {

bool ServerActivityPlayer::IsPlayer() const {
  return farm_player->player_id == GameDataHelper::Get().GetPlayerId();
}

bool ServerActivityMatchInfo::Available() const {
  const DateTime now = MySystemHelper::UtcNow();
  return start_time < now && now < deadline_time;
}

// Both comparisons with the deadline are strict, so at that exact instant a match is neither
// available nor finished.
bool ServerActivityMatchInfo::Finished() const { return MySystemHelper::UtcNow() > deadline_time; }

DateTime ServerActivityMatchInfo::LocalDeadline() const {
  // Carries the time left over to the local clock: with two hours to go and a local time of 15:00,
  // this gives 17:00.
  return MySystemHelper::Now() + (deadline_time - MySystemHelper::UtcNow());
}

void ServerActivityMatchInfo::UpdatePlayer(
    const std::shared_ptr<SolitairePlayer>& device_farm_player, bool include_device_player) {
  dice_player = nullptr;
  for (const auto& member : dice_players) {
    if (member->farm_player->player_id != device_farm_player->player_id) continue;
    dice_player = member;
    // The room now shares the profile's record, so a later change of name or picture there shows
    // in the list too.
    member->farm_player = device_farm_player;
    return;
  }
  if (!include_device_player) return;
  // A full room cannot take the player, who will be placed in another.
  if (std::ssize(dice_players) == room_size) dice_players.clear();
  Seat(device_farm_player);
  dice_player = dice_players.back();
}

void ServerActivityMatchInfo::UploadScore(int reward_score) {
  if (!dice_player) return;
  dice_player->player_score += reward_score;
  // The sort is stable, so a player who draws level stays behind those who had the score first.
  // Ranks are then dealt out afresh from 1, without shared places.
  std::stable_sort(dice_players.begin(), dice_players.end(),
                   [](const auto& a, const auto& b) { return a->player_score > b->player_score; });
  int rank = 0;
  for (const auto& member : dice_players) member->current_rank = ++rank;
}

void ServerActivityMatchInfo::PadWithGuests(int rows) {
  // With 7 members and 10 rows, this seats three guests at ranks 8 to 10, and MemberCount still
  // gives 7. Calling it again adds nobody.
  for (; std::ssize(dice_players) < rows; ++guests) {
    const auto guest = std::make_shared<SolitairePlayer>();
    guest->play_name = Localize("slot_guest");
    Seat(guest);
  }
}

int ServerActivityMatchInfo::MemberCount() const {
  return static_cast<int>(dice_players.size()) - guests;
}

std::shared_ptr<ServerActivityPlayer> ServerActivityMatchInfo::AtRank(int rank) const {
  for (const auto& member : dice_players) {
    if (member->current_rank == rank) return member;
  }
  return nullptr;
}

void ServerActivityMatchInfo::Seat(std::shared_ptr<SolitairePlayer> player) {
  const auto member = std::make_shared<ServerActivityPlayer>();
  member->farm_player = std::move(player);
  member->current_rank = static_cast<int>(dice_players.size()) + 1;
  dice_players.push_back(member);
}

}  // namespace Quindle
