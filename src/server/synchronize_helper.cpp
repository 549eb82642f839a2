/*
 * Moves the save between this device and the player server, and decides when an upload may happen.
 * Download picks a route: a guest needs no request, a pending login change goes through Sync to
 * find the account's player, and otherwise the current player's copy is fetched. A usable copy
 * goes to Offer, which opens the chooser; SynchronizeScene later calls ResetSynchronize and
 * Upload. Three flags carry the state between these steps: is_uploadable, is_downloading and
 * is_choosing. Replies and retries that touch them are wrapped in UnderThisLogin, so those of an
 * earlier login cannot change them.
 */
#include "server/synchronize_helper.h"

#include <algorithm>
#include <limits>

#include "data/game_data_helper.h"
#include "data/my_csv_helper.h"
#include "data/my_statistics_helper.h"
#include "data/quindle_player_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/rewards/booster_get_scene.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "proto/base.pb.h"
#include "proto/player_base.pb.h"
#include "server/server_call.h"
#include "server/synchronize_confirm_scene.h"
#include "server/synchronize_scene.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

using ProtoData::BaseResponse;
using namespace ProtoData::PlayerBase;

constexpr auto kServer = &ServerConfig::player_base_server;
constexpr int kUpload = 105;
constexpr int kDownload = 106;
constexpr int kRestore = 107;
constexpr int kGetSyncCode = 108;
constexpr int kSyncByCode = 109;
constexpr int kSyncBySocialId = 110;

constexpr float kRetrySeconds = 10;
// The game's servers take a request of 16 MB at most, and a save is sent in Base64, inside a form:
// a larger save could never arrive, and the player is told so rather than left to think it safe.
constexpr std::size_t kLargestUpload = std::size_t{8} << 20;
constexpr float kRefusalToastSeconds = 4;  // two sentences
// A preference, present from a change of login until that account's copy has been dealt with.
constexpr const char* kSyncPending = "SyncSocail";
constexpr const char* kRewardedFlag = "facebook_reward";

UpdateGameDataRequest NewUpload() {
  const SolitairePlayer& player = *QuindlePlayerHelper::Get().device_farm_player();
  // Must come before TOString below, so that the uploaded text includes the new time.
  GameDataHelper::Get().UpdateDataTime();
  const std::int64_t coins = MyBoosterHelper::GetBoosterNumber("booster_coins");

  auto request = ProtoDataUtility::NewRequest<UpdateGameDataRequest>();
  request.set_player_id(player.player_id);
  request.set_device_id(GetHost().device().unique_id);
  request.set_player_name(player.play_name);
  if (player.player_avatar) request.set_avatar(*player.player_avatar);
  // The field is narrower than the count: 3,000,000,000 coins are sent as 2,147,483,647 instead of
  // wrapping to a negative number.
  request.set_coins(
      static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max())));
  request.set_game_time(MyStatisticsHelper::GetPlayLevelTime());
  request.set_level(player.max_level);
  request.set_club_id("");
  request.set_data(GameDataHelper::Get().TOString());
  request.set_hash_code(SynchronizeHelper::GetDataHashCode());
  // Without a social id neither field is set here, yet Serialize still writes the platform, as 0,
  // because it is a number.
  if (!player.social_id.empty()) {
    request.set_social_id(player.social_id);
    request.set_social_platform(player.social_platform);
  }
  return request;
}

}  // namespace

// Remembers the login count at the time of wrapping and runs the callback only if it is unchanged.
// A request made at count 2 is dropped when a login change makes it 3 before the reply. The
// dropped callback must not clear any flags, as they then belong to the download that the change
// started.
template <class Callback>
auto SynchronizeHelper::UnderThisLogin(Callback callback) {
  return Guard([this, asked = login_changes, callback = std::move(callback)](auto... arguments) {
    if (asked == login_changes) callback(arguments...);
  });
}

void SynchronizeHelper::Initialize() {
  // Until this is set, a return to the foreground starts no download.
  initialized = true;
  Download();
  MySocialHelper::LoginChanged().Add(this, [this] { OnLoginChanged(); });
}

void SynchronizeHelper::OnLoginChanged() {
  // Written and flushed before anything is asked, so that a game closed halfway still takes the
  // Sync route at its next Download.
  GetHost().preferences().SetInt(kSyncPending, 1);
  PlayerPrefsHelper::Flush();
  // Raised before Download, so that the new request carries the new count while the replies and
  // retries still under way become stale.
  ++login_changes;
  CloseChooser();
  // The new account may hold a copy that the player has not seen, so unforced uploads wait for the
  // answer.
  is_uploadable = false;
  Download();
}

void SynchronizeHelper::OnPause(bool paused) {
  // A download that is running or waiting to retry already covers the return to the foreground,
  // and an open choice must not be replaced by a second one.
  if (initialized && !paused && !is_downloading && !is_choosing) Download();
}

// A reset of the game takes the chooser away unanswered. The question still stands.
void SynchronizeHelper::OnUpdate() {
  if (!is_choosing || chooser) return;
  is_choosing = false;
  // If the lost chooser came from a download, uploads stop until the question is asked again;
  // is_uploadable may still be true from an earlier round. Restore does not set is_downloading, so
  // its chooser alone does not close uploads.
  if (is_downloading) is_uploadable = false;
  Download();
}

void SynchronizeHelper::ResetSynchronize() {
  is_uploadable = true;
  is_downloading = false;
  is_choosing = false;
}

void SynchronizeHelper::Upload(bool force) {
  // An open choice blocks even a forced upload, which could overwrite the very copy on offer.
  if (is_choosing || !(is_uploadable || force)) return;
  UpdateGameDataRequest request = NewUpload();
  // Only the save text is measured. Exactly 8,388,608 bytes still pass and become about 11.2
  // million characters in Base64, which leaves room for the rest of the form.
  if (request.data().size() > kLargestUpload) return TellRefused();
  // A refusal is told apart from a server out of reach, which the next upload makes good.
  const auto on_reply = [](bool success, const std::optional<BaseResponse>& reply) {
    LogHelper::Log(success ? "the save was uploaded" : "the save was not uploaded");
    if (reply && !success) TellRefused();
  };
  // Posted directly because CallServer turns both kinds of failure into null. Here a reply without
  // success means a refusal, and no reply means that the server was not reached.
  ApiHelper::HttpPost<BaseResponse>(ServerConfig::GetDefault().*kServer, kUpload,
                                    ProtoDataUtility::Serialize(std::move(request)), on_reply);
}

void SynchronizeHelper::TellRefused() {
  MemoryStringExtensions::ShowAsToast(Localize("message_upload_refused"), kRefusalToastSeconds);
}

void SynchronizeHelper::Download() {
  // A guest has no account copy to protect, so uploads open at once.
  if (!MySocialHelper::IsLogin()) {
    is_uploadable = true;
    is_downloading = false;
  } else if (GetHost().preferences().HasKey(kSyncPending)) {
    // After a change of login the local player id may not be the account's, so the server is first
    // asked which player belongs to the social id.
    Sync(MySocialHelper::GetSocailId(), true);
  } else {
    Download(GameDataHelper::Get().GetPlayerId(), nullptr);
  }
}

void SynchronizeHelper::Download(const std::string& player_id, Action callback) {
  auto request = ProtoDataUtility::NewRequest<DownloadGameDataRequest>();
  request.set_hash_code(GetDataHashCode());
  request.set_player_id(player_id);
  is_downloading = true;
  const auto on_reply = [this, player_id, callback](const DownloadGameDataResponse* reply) {
    // is_downloading stays true through the wait, which keeps OnPause from starting a second
    // download beside the retry.
    if (!reply) return Retry([this, player_id, callback] { Download(player_id, callback); });
    // With a copy on offer the flags stay as they are and the callback passes to the chooser,
    // which runs it after the player's choice. Without one, uploads open and the callback runs
    // now.
    if (Offer(*reply, callback)) return;
    is_uploadable = true;
    is_downloading = false;
    Call(callback);
  };
  CallServer<DownloadGameDataResponse>(kServer, kDownload, request, UnderThisLogin(on_reply));
}

void SynchronizeHelper::Sync(const std::string& sync_id, bool by_social) {
  auto request = ProtoDataUtility::NewRequest<SyncRequest>();
  request.set_sync_id(sync_id);
  is_downloading = true;
  const auto on_reply = [this, sync_id, by_social](const SyncResponse* reply) {
    // A social id that no longer matches the login is treated like a missing reply. The retry
    // starts from Download, which chooses its route by the login as it is then.
    if (!reply || (by_social && sync_id != MySocialHelper::GetSocailId())) {
      return Retry([this] { Download(); });
    }
    OnPlayerFound(reply->player_id());
  };
  CallServer<SyncResponse>(kServer, by_social ? kSyncBySocialId : kSyncByCode, request,
                           UnderThisLogin(on_reply));
}

void SynchronizeHelper::OnPlayerFound(const std::string& player_id) {
  // No player was found for the id, so there is no copy to overwrite and uploads may begin.
  if (player_id.empty()) {
    is_uploadable = true;
    is_downloading = false;
    return RewardFacebookBoosters();
  }
  // Runs once the copy has been dealt with, whether none was offered or the player chose. Only
  // then does the pending mark go, so an interrupted choice is asked again. It is wrapped
  // separately because the chooser may hold it for a long time, during which the login can change.
  Download(player_id, UnderThisLogin([this] {
             GetHost().preferences().Delete(kSyncPending);
             PlayerPrefsHelper::Flush();
             Upload(true);
           }));
}

// One attempt, without a retry. The callback gets false for a failed request and for an unusable
// copy alike, but is not run if the login changes before the reply.
void SynchronizeHelper::Restore(const std::string& data_id, std::function<void(bool)> callback) {
  auto request = ProtoDataUtility::NewRequest<RestoreGameDataRequest>();
  request.set_data_id(data_id);
  const auto on_reply = [this, callback](const DownloadGameDataResponse* reply) {
    Call(callback, reply && Offer(*reply, nullptr));
  };
  CallServer<DownloadGameDataResponse>(kServer, kRestore, request, UnderThisLogin(on_reply));
}

void SynchronizeHelper::GetSyncCode(std::function<void(const std::string&)> callback) {
  auto request = ProtoDataUtility::NewRequest<GetSyncCodeRequest>();
  request.set_player_id(GameDataHelper::Get().GetPlayerId());
  // The whole save goes along with the request for a code. A failure is silent.
  request.set_data(GameDataHelper::Get().TOString());
  request.set_hash_code(GetDataHashCode());
  CallServer<GetSyncCodeResponse>(kServer, kGetSyncCode, request,
                                  [callback](const GetSyncCodeResponse* reply) {
                                    if (reply) Call(callback, reply->code());
                                  });
}

// A copy that is no save document counts as none, so that the next upload replaces it.
bool SynchronizeHelper::Offer(const DownloadGameDataResponse& reply, Action callback) {
  const std::string& text = reply.data().data();
  std::optional<GameDataHelper> copy = text.empty() ? std::nullopt : GameDataHelper::Get(text);
  if (!copy) return false;

  // Comes before is_choosing is set, since CloseChooser clears it. An earlier chooser goes without
  // running its callback.
  CloseChooser();
  chooser = MySceneManager::GetFront().Popup<SynchronizeScene>(SynchronizeScene::kTemplate);
  is_choosing = true;
  chooser->StartChooser(std::move(*copy), std::move(callback));
  return true;
}

void SynchronizeHelper::CloseChooser() {
  // Cleared first, so that OnUpdate does not take this deliberate close for a chooser lost in a
  // reset and ask again.
  is_choosing = false;
  if (!chooser) return;
  MySceneManager& front = MySceneManager::GetFront();
  // The confirmation belongs to the chooser's question and must not outlive it, or the player
  // could confirm a choice that is gone.
  front.Close(typeid(SynchronizeConfirmScene));
  front.Close(chooser, SceneEffects::ScaleFadeOutEffect, SceneEffects::ScaleFadeInEffect);
}

void SynchronizeHelper::Retry(Action attempt) {
  // Wrapped at the start of the wait, so a login change during the ten seconds cancels the
  // attempt.
  DelayDo(Seconds(kRetrySeconds), UnderThisLogin(std::move(attempt)));
}

std::vector<BoosterConfig> SynchronizeHelper::LoginBoosters() {
  const auto tickets = MyCSVHelper::BoosterConfigs("login_facebook");
  return tickets ? ToDefaultBoosterConfigs(*tickets) : std::vector<BoosterConfig>();
}

void SynchronizeHelper::RewardFacebookBoosters() {
  // Granted at most once, as the flag below records, and only while logged in.
  if (FacebookReward() || !MySocialHelper::IsLogin()) return;
  QuindlePlayerHelper::Get().UploadPlayer();
  // Set before the boosters are looked up, so a login with none configured also counts as
  // rewarded.
  MyStatisticsHelper::SetBool(kRewardedFlag, true);
  const std::vector<BoosterConfig> boosters = LoginBoosters();
  if (boosters.empty()) return;

  const Reward reward = Reward::Owe(boosters);
  // Saved before the popup opens, so that recording the reward does not depend on the player
  // finishing the scene.
  GameDataHelper::Get().Save();
  MySceneManager::GetFront()
      .Popup<BoosterGetScene>(BoosterGetScene::kTemplate, SceneEffects::ScaleFadeInEffect,
                              SceneEffects::ScaleFadeOutEffect)
      ->StartBoosters(reward);
}

bool SynchronizeHelper::FacebookReward() { return MyStatisticsHelper::GetBool(kRewardedFlag); }

std::string SynchronizeHelper::GetDataHashCode() {
  // Despite the name this is no digest of the save: device "d1" and player "p7" give "d1_p7",
  // whatever the save holds.
  return GetHost().device().unique_id + "_" + GameDataHelper::Get().GetPlayerId();
}

}  // namespace Quindle
