/*
 * Gathers the local player's profile from the social login, the save document and the solitaire
 * progress. device_farm_player refills one shared record from these on each call, and the update
 * methods write to that record and to the document. A change of login empties the friends, drops
 * the old picture and asks for the social network's name again. Records of other players are
 * collected in a list of their own, where CreateQuindlePlayer looks before it adds one.
 */
#include "data/quindle_player_helper.h"

#include "data/game_data_helper.h"
#include "server/azure_table_helper.h"
#include "services/social/my_social_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr const char* kGroup = "device_farm_player";
constexpr const char* kPlayName = "play_name";
constexpr const char* kPlayerAvatar = "player_avatar";
constexpr const char* kDefaultPlayName = "Guest";

// Gives nothing when no text is stored, which leaves the fallback to the caller: "Guest" for the
// record, an empty string for the test in PlayerNameEmpty.
std::optional<std::string> Stored(const char* key) {
  return GameDataHelper::Get().GetGroupValue(kGroup, key).AsText();
}

}  // namespace

void QuindlePlayerHelper::OnCreated() {
  MySocialHelper::LoginChanged().Add(this, [this] {
    friends.clear();
    local_player->social_avatar_sprite = nullptr;  // it was the last account's
    DownloadPlayers();
  });
}

const QuindlePlayerHelper::Player& QuindlePlayerHelper::device_farm_player() {
  local_player->social_id = MySocialHelper::GetSocailId();
  local_player->social_platform = static_cast<int>(MySocialHelper::GetSocialPlatform());
  local_player->player_id = GameDataHelper::Get().GetPlayerId();
  local_player->play_name = Stored(kPlayName).value_or(kDefaultPlayName);
  local_player->player_avatar = Stored(kPlayerAvatar);
  local_player->max_level = MySolitaireHelper::GetPlayLevel();
  return local_player;
}

bool QuindlePlayerHelper::PlayerNameEmpty() { return Stored(kPlayName).value_or("").empty(); }

void QuindlePlayerHelper::UpdatePlayerName(const std::string& play_name) {
  local_player->play_name = play_name;
  GameDataHelper::Get().SetGroupValue(kGroup, kPlayName, play_name);
}

void QuindlePlayerHelper::UpdatePlayerAvatar(const std::string& player_avatar) {
  local_player->player_avatar = player_avatar;
  GameDataHelper::Get().SetGroupValue(kGroup, kPlayerAvatar, player_avatar);
}

void QuindlePlayerHelper::UploadPlayer() {
  if (!MySocialHelper::IsLogin()) return;
  // Goes through device_farm_player, not local_player, so that the row carries the values of this
  // moment.
  const SolitairePlayer& player = *device_farm_player();
  // Azure tables identify a row by PartitionKey and RowKey together, so the same id on two social
  // platforms gives two rows.
  const JsonValue::Object row = {
      {"PartitionKey", player.social_id},  {"RowKey", std::to_string(player.social_platform)},
      {"play_name", player.play_name},     {"player_id", player.player_id},
      {"avatar", player.player_avatar},    {"max_level", player.max_level},
      {"crop_number", player.crop_number}, {"total_star", player.total_star}};
  AzureTableHelper::Get().Report("QuindlePlayer", row);
}

void QuindlePlayerHelper::DownloadPlayers() {
  MySocialHelper::DonwloadPlayerInfo(Guard([this](const std::string& id, const std::string& name) {
    // Both tests are made when the callback runs, not when the request is sent. By then the
    // account may be another one, or the player may have entered a name, which must not be
    // overwritten.
    if (id == MySocialHelper::GetSocailId() && PlayerNameEmpty()) UpdatePlayerName(name);
  }));
}

QuindlePlayerHelper::Player QuindlePlayerHelper::CreateQuindlePlayer(SolitairePlayer player) {
  for (const Player& known : quindle_players) {
    // A known record is returned as it stands and the new values are dropped, so everyone who asks
    // for this id shares one record.
    if (known->social_id == player.social_id) return known;
  }
  // The list keeps its own share of the record, which therefore outlives the caller's pointer.
  return quindle_players.emplace_back(std::make_shared<SolitairePlayer>(std::move(player)));
}

QuindlePlayerHelper::Player QuindlePlayerHelper::CreateQuindlePlayer(std::string facebook_id,
                                                                     std::string play_name) {
  return CreateQuindlePlayer({.play_name = std::move(play_name),
                              .social_id = std::move(facebook_id),
                              .social_platform = static_cast<int>(SocialPlatform::kFacebook)});
}

}  // namespace Quindle
