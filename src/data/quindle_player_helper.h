#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/solitaire_player.h"
#include "framework/helpers/singleton_behaviour.h"

namespace Quindle {

// The local player's profile. Name and avatar live in the save document, which nothing here saves.
class QuindlePlayerHelper final : public SingletonBehaviour<QuindlePlayerHelper> {
 public:
  using Player = std::shared_ptr<SolitairePlayer>;

  // Always the same record, brought up to date by each call.
  const Player& device_farm_player();

  // True until a name is stored, although the record then reads "Guest".
  static bool PlayerNameEmpty();
  void UpdatePlayerName(const std::string& play_name);
  void UpdatePlayerAvatar(const std::string& player_avatar);

  // These do nothing for a guest. The first reports the profile to the server; the second takes the
  // social network's name for a player who has none.
  void UploadPlayer();
  void DownloadPlayers();

  // The record of another player with that social id, made from these values if there is none yet.
  Player CreateQuindlePlayer(SolitairePlayer player);
  Player CreateQuindlePlayer(std::string facebook_id, std::string play_name);
  const std::vector<Player>& GetPlayers() const { return friends; }

 private:
  void OnCreated() override;

  Player local_player = std::make_shared<SolitairePlayer>();
  std::vector<Player> quindle_players;
  std::vector<Player> friends;
};

}  // namespace Quindle
