/*
 * Downloads a catalogue of promoted games and their bundles, caches the bundles on disk, and picks
 * one game by weight to show. Initialized creates the component and sets its server and platform;
 * LoadCatalogue then passes the games one by one to LoadGame, and DownloadAssetBundle does the
 * fetching and retrying. The `bundles` map joins the two halves: the routines fill it, and Show
 * picks only among games that have an entry there. Running keeps the helper per world, which is
 * how the static Show finds it.
 */
#include "liveops/moregames/my_moregame_helper.h"

#include "engine/engine.h"
#include "framework/configs/server_config.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/math_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/localization/language_config.h"
#include "framework/net/web_request.h"
#include "framework/tasks/asset_bundle_task.h"
#include "liveops/moregames/moregame_interstitial.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/storage.h"

namespace Quindle {
namespace {

using Platform::HttpRequest;

// Indexed by the value of PlatformStyle, so the order must match the enum: kHuawei is 1 and gives
// "Huawei". The name is also the folder in PathOf and the card's file name in Show.
constexpr std::array kPlatformNames{"GooglePlay", "Huawei", "AppStore"};
constexpr const char* kCatalogue = "moregames.assetbundle";
constexpr const char* kHashFileEnding = ".txt";
constexpr const char* kDownloadPlayerId = "download_player_id";
// Keeps the sum of a catalogue's weights within an int.
constexpr int kHighestWeight = 100'000;

struct Running {
  Ref<MyMoregameHelper> helper;
};

// Creates the id on first use and flushes it at once, so that later calls and later starts read
// the same one.
std::string DownloadPlayerId() {
  Platform::Preferences& preferences = GetHost().preferences();
  if (preferences.GetString(kDownloadPlayerId).empty()) {
    preferences.SetString(kDownloadPlayerId, GetHost().random().NewGuid());
    PlayerPrefsHelper::Flush();
  }
  return preferences.GetString(kDownloadPlayerId);
}

template <class Record>
std::optional<Record> ReadRecord(const Bundle& bundle, const std::string& name) {
  // A missing entry and one that does not parse both come out as nullopt, so callers need a single
  // check.
  const std::optional<std::size_t> index = bundle.Find(name);
  return index ? ParseJson<Record>(bundle.Read(*index)) : std::nullopt;
}

// The name comes from a server, and becomes part of an address and of a path on the disk.
bool IsPlainFileName(const std::string& name) {
  // The parameter is an unsigned char because std::isalnum is undefined for the negative values
  // that a plain char can hold.
  const auto plain = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '_' || letter == '-';
  };
  // "game_1.bundle" passes. "a/b" fails on the slash, and the ban on a leading dot also rules out
  // "." and "..".
  return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, plain);
}

// The running app counts as installed too, so its own entry in a shared catalogue is dropped. The
// identifier may be written with or without the ".assetbundle" ending.
bool IsInstalled(const DeveloperPackage& game) {
  const Platform::Device& device = GetHost().device();
  return game.identifier == device.app_identifier ||
         game.identifier == device.app_identifier + ".assetbundle" ||
         std::ranges::count(device.installed_packages, game.identifier) > 0;
}

}  // namespace

void MyMoregameHelper::Initialized(bool developer, PlatformStyle platform,
                                   Action start_interstitial, Action close_interstitial) {
  const auto helper = Node::Create("MyMoregameHelper")->Add<MyMoregameHelper>();
  PerWorld<Running>().helper = helper;
  if (start_interstitial) helper->start_interstitial_canvas.Add(std::move(start_interstitial));
  if (close_interstitial) helper->close_interstitial_canvas.Add(std::move(close_interstitial));

  const ServerConfig servers = ServerConfig::GetDefault();
  std::string server = developer ? servers.test_storage_path : servers.download_server_path;
  // Adds the slash only where it is lacking, so "files" and "files/" both lead to
  // "files/moregames/".
  if (!server.ends_with('/')) server += '/';
  // LoadCatalogue builds its addresses from these three fields, so they must be set before OnStart
  // runs.
  helper->developer_mode = developer;
  helper->download_link_string = server + "moregames/";
  helper->platform_style = kPlatformNames[static_cast<int>(platform)];
}

bool MyMoregameHelper::Show(Action callback) {
  const Ref<MyMoregameHelper> helper = PerWorld<Running>().helper;
  const std::optional<DeveloperPackage> game = helper ? helper->PickGame() : std::nullopt;
  // False covers a helper that was not created as well as a catalogue with no loaded game.
  if (!game) return false;
  const Asset<Bundle>& bundle = helper->bundles.at(game->asset_bundle);
  auto card = ReadRecord<MoregameConfig>(*bundle, helper->platform_style + ".json");
  if (!card || !card->Translate(LanguageConfig::GetLanguageConfig().GetLanguageFile())) {
    return false;
  }

  const Ref<Node> canvas = Instantiate(LoaderHelper::GetAsset<Template>("interstitial_canvas"));
  // Raised after the last `return false`, so a call that shows nothing raises neither the start
  // nor the close event.
  helper->start_interstitial_canvas.Invoke();
  canvas->Get<MoregameInterstitial>()->InnerShow(*card, bundle, [helper, callback] {
    helper->close_interstitial_canvas.Invoke();
    Call(callback);
  });
  return true;
}

std::optional<DeveloperPackage> MyMoregameHelper::PickGame() const {
  std::vector<DeveloperPackage> candidates;
  std::vector<int> weights;
  for (const DeveloperPackage& game : bundle_developer_games) {
    if (!bundles.contains(game.asset_bundle)) continue;
    candidates.push_back(game);
    // A negative weight counts as 0. At no more than 100,000 each, over 21,000 games fit before
    // the sum leaves the range of an int. Weights and candidates are pushed in step, so an index
    // drawn from one fits the other.
    weights.push_back(std::clamp(game.weights, 0, kHighestWeight));
  }
  if (candidates.empty()) return std::nullopt;
  return candidates[MathHelper::Random(weights)];
}

Routine MyMoregameHelper::LoadCatalogue() {
  // Returns only after a success, which is why `at` below finds the entry. The empty hash keeps
  // the catalogue out of the disk cache.
  co_await DownloadAssetBundle(kCatalogue, "");
  const auto catalogue =
      ReadRecord<DeveloperPackages>(*bundles.at(kCatalogue), "developer_games.txt");
  // The parsed record is a separate object, so the bundle itself is no longer needed.
  bundles.erase(kCatalogue);
  if (!catalogue) co_return;

  bundle_developer_games = catalogue->packages;
  std::erase_if(bundle_developer_games, [](const DeveloperPackage& game) {
    return IsInstalled(game) || !IsPlainFileName(game.asset_bundle);
  });
  for (const DeveloperPackage& game : bundle_developer_games) co_await LoadGame(game);
}

// An outdated copy serves until the new one has arrived.
Routine MyMoregameHelper::LoadGame(DeveloperPackage game) {
  const Platform::Storage& storage = GetHost().storage();
  const std::string path = PathOf(game.asset_bundle);
  // The hash file decides whether the cache is tried at all: a bundle without one is downloaded
  // again. With "a1" on disk and "a1" in the catalogue the download is skipped; with "b2" in the
  // catalogue the old bundle goes into the map and the download follows.
  const std::optional<std::string> cached_hash = storage.Read(path + kHashFileEnding);
  if (const auto cached =
          cached_hash ? AssetBundleTask::TryOpen(storage.WritableRoot() / path) : nullptr) {
    bundles[game.asset_bundle] = cached;
    if (cached_hash == game.hash_code) co_return;
  }
  co_await DownloadAssetBundle(game.asset_bundle, game.hash_code);
}

Routine MyMoregameHelper::DownloadAssetBundle(std::string name, std::string hash_code) {
  std::string error_tag;
  for (;;) {
    // Fresh in each round, so it stays empty after a failed AskGateway and the file request is
    // skipped. `error_tag` lives outside the loop because the next question to the gateway carries
    // the last failure in its headers.
    std::string address;
    if (developer_mode) {
      address = download_link_string + PathOf(name);
    } else {
      co_await AskGateway(name, address, error_tag);
    }
    if (!address.empty()) co_await DownloadAzure(address, name, hash_code, error_tag);
    if (error_tag.empty()) co_return;

    LogHelper::LogWarningFormat("{0} could not be fetched: {1}", name, error_tag);
    co_await BaseTask::WaitAfterFailure(delay_number);
  }
}

// The two references point at locals of DownloadAssetBundle, whose frame stays alive while it
// awaits this routine. Starting it without awaiting it would leave them dangling.
Routine MyMoregameHelper::AskGateway(std::string name, std::string& address,
                                     std::string& error_tag) {
  const WebRequest question(
      HttpRequest::Get(download_link_string + PathOf(name),
                       GatewayDownload::Headers(DownloadPlayerId(), "", error_tag)));
  co_await question.Done();

  const Platform::HttpResponse& answer = question.Response();
  if (!answer.Ok() || answer.body.empty()) {
    error_tag = GatewayDownload::kNoAnswer;
    co_return;
  }
  // A body that is not JSON becomes an empty value, so it ends as kNoAddress, just like a reply
  // without "Url".
  const JsonValue reply = JsonValue::Parse(answer.body).value_or(JsonValue());
  const std::string url = reply["Url"].AsText().value_or("");
  if (Platform::IsWebAddress(url)) {
    address = url;
  } else {
    error_tag = GatewayDownload::kNoAddress;
  }
}

Routine MyMoregameHelper::DownloadAzure(std::string address, std::string name,
                                        std::string hash_code, std::string& error_tag) {
  const WebRequest file(HttpRequest::Get(address));
  co_await file.Done();
  // Overwrites the tag of an earlier round; an empty one is what ends the loop in
  // DownloadAssetBundle.
  error_tag = file.Response().error;
  if (!error_tag.empty()) co_return;

  try {
    // Opened before anything is stored, so bytes that do not form a bundle leave the map and the
    // disk cache as they were.
    Asset<Bundle> bundle = Bundle::FromBytes(name, file.Response().body);
    bundles[name] = std::move(bundle);
  } catch (const AssetError& error) {
    LogHelper::LogException(error);
    error_tag = GatewayDownload::kUnusable;
    co_return;
  }
  // The hash goes last, so that it never vouches for an older bundle.
  if (!hash_code.empty() && FileHelper::SaveBytes(PathOf(name), file.Response().body)) {
    FileHelper::SaveBytes(PathOf(name) + kHashFileEnding, hash_code);
  }
}

}  // namespace Quindle
