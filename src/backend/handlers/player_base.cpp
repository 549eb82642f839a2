// The cloud save: one copy for each player, and the ways to find a player from another device.

#include <fmt/format.h>

#include "backend/handler.h"
#include "platform/random.h"
#include "proto/base.pb.h"
#include "proto/player_base.pb.h"

namespace Backend {
namespace {

using Quindle::ProtoData::BaseResponse;
using namespace Quindle::ProtoData::PlayerBase;

constexpr int kSyncCodes = 100'000'000;  // eight digits
// Far above any save that the game writes, and small enough that storing one is quick: every other
// request waits for the database while it is written.
constexpr size_t kMostSaveBytes = size_t{4} << 20;
constexpr size_t kMostIdBytes = 256;  // of a player's id, an account's or a save's hash

BACKEND_TABLE(kSaves,
              "CREATE TABLE IF NOT EXISTS saves (player_id TEXT PRIMARY KEY, social_id TEXT,"
              " hash_code TEXT, data TEXT, ticks INTEGER)");
BACKEND_TABLE(kAccounts,
              "CREATE TABLE IF NOT EXISTS accounts (social_id TEXT PRIMARY KEY, player_id TEXT)");
BACKEND_TABLE(kSyncCodeTable,
              "CREATE TABLE IF NOT EXISTS sync_codes (code TEXT PRIMARY KEY, player_id TEXT)");

template <class Request>
void Store(Context& context, const Request& request, const std::string& social_id) {
  Require(!request.player_id().empty() && !request.data().empty());
  RequireAtMost(request.data(), kMostSaveBytes, "a save");
  for (const std::string* id : {&request.player_id(), &social_id, &request.hash_code()}) {
    RequireAtMost(*id, kMostIdBytes, "an id");
  }
  context.db.Run(
      "INSERT OR REPLACE INTO saves VALUES (?, ?, ?, ?, ?)",
      {request.player_id(), social_id, request.hash_code(), request.data(), context.now.Ticks()});
}

DownloadGameDataResponse CopyOf(Context& context, const std::string& player_id) {
  Require(!player_id.empty());
  DownloadGameDataResponse response;
  for (const Row& save : context.db.Run(
           "SELECT hash_code, data, ticks FROM saves WHERE player_id = ?", {player_id})) {
    response.mutable_data()->set_hash_code(save.Text(0));
    response.mutable_data()->set_data(save.Text(1));
    response.mutable_data()->set_ticks(save.Int(2));
  }
  return response;
}

SyncResponse PlayerFoundBy(Context& context, Sql query, const SyncRequest& request) {
  Require(!request.sync_id().empty());
  SyncResponse response;
  for (const Row& row : context.db.Run(query, {request.sync_id()})) {
    response.set_player_id(row.Text(0));
  }
  return response;
}

BaseResponse Upload(Context& context, const UpdateGameDataRequest& request) {
  const std::string& social_id = request.social_id();
  Store(context, request, social_id);
  if (social_id.empty()) return {};
  context.db.Run("INSERT OR REPLACE INTO accounts VALUES (?, ?)", {social_id, request.player_id()});
  // An account has one save. Its other devices may still ask under player ids of their own.
  context.db.Run("UPDATE saves SET hash_code = ?, data = ?, ticks = ? WHERE social_id = ?",
                 {request.hash_code(), request.data(), context.now.Ticks(), social_id});
  return {};
}
BACKEND_COMMAND(Upload, "player", 105);

// A device is not offered what it uploaded itself.
DownloadGameDataResponse Download(Context& context, const DownloadGameDataRequest& request) {
  DownloadGameDataResponse response = CopyOf(context, request.player_id());
  if (response.data().hash_code() == request.hash_code()) response.clear_data();
  return response;
}
BACKEND_COMMAND(Download, "player", 106);

// A copy's data id is its player's id.
DownloadGameDataResponse Restore(Context& context, const RestoreGameDataRequest& request) {
  return CopyOf(context, request.data_id());
}
BACKEND_COMMAND(Restore, "player", 107);

GetSyncCodeResponse NewSyncCode(Context& context, const GetSyncCodeRequest& request) {
  Store(context, request, "");
  GetSyncCodeResponse response;
  do {
    response.set_code(fmt::format("{:08}", context.random.Range(0, kSyncCodes)));
  } while (!context.db.Run("SELECT 1 FROM sync_codes WHERE code = ?", {response.code()}).empty());
  context.db.Run("INSERT INTO sync_codes VALUES (?, ?)", {response.code(), request.player_id()});
  return response;
}
BACKEND_COMMAND(NewSyncCode, "player", 108);

SyncResponse FindByCode(Context& context, const SyncRequest& request) {
  return PlayerFoundBy(context, "SELECT player_id FROM sync_codes WHERE code = ?", request);
}
BACKEND_COMMAND(FindByCode, "player", 109);

SyncResponse FindByAccount(Context& context, const SyncRequest& request) {
  return PlayerFoundBy(context, "SELECT player_id FROM accounts WHERE social_id = ?", request);
}
BACKEND_COMMAND(FindByAccount, "player", 110);

}  // namespace
}  // namespace Backend
