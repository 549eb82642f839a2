/*
 * Keeps the bundles on the device loaded and current. A start opens what the manifest on the
 * device and the shipped list name; later the server's manifest is compared, hash by hash, with
 * the records in the preferences, and changed bundles are downloaded again. Those records tie the
 * two halves together: LoadBundles fills in the missing ones, and a stored download replaces its
 * own. Bundles that are not on the device yet are left to DownloadAssetbundles.
 */
#include <algorithm>

#include <fmt/format.h>

#include "flow/bundle_manifest.h"
#include "flow/my_quindle_helper.h"
#include "framework/configs/channel.h"
#include "framework/configs/server_config.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/helpers/stream_asset_helper.h"
#include "framework/tasks/asset_bundle_task.h"
#include "platform/preferences.h"
#include "platform/storage.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr int kLevelsPerBundle = 20;
// A newcomer's connection is left alone until they have shown some interest.
constexpr int kFirstLevelWithPrefetch = 2;

// The last one downloaded, or else the shipped one.
std::optional<BundleManifest> ManifestOnDevice() {
  const std::string path = Channel::BundlePath(Channel::kManifestBundle);
  // A downloaded manifest that can't be read counts as none, so the shipped one is used then too.
  if (auto manifest = BundleManifest::Read(AssetBundleTask::OpenOnDevice(path))) return manifest;
  return BundleManifest::Read(AssetBundleTask::TryOpen(GetHost().storage().ShippedRoot() / path));
}

// A bundle's record in the preferences says which version of it the device holds.
void RecordHash(const BundleManifest::Entry& entry) {
  GetHost().preferences().SetString(entry.name, entry.hash);
}

bool IsBundleName(const std::string& name) { return name.ends_with(".assetbundle"); }

// Retries for as long as it takes.
void Download(const std::string& name,
              const std::function<void(const Asset<Bundle>&, bool stored)>& callback = {}) {
  const auto task = AssetBundleTask::Create(Channel::BundlePath(name), DownloadStyle::kDownload);
  task->AddListener([task, callback](BaseTask&, const Asset<Bundle>& bundle) {
    // An empty bundle leaves the task and its listener in place, waiting for a later attempt; the
    // callback runs only for a bundle that arrived.
    if (!bundle) return;
    task->node().Destroy();
    Call(callback, bundle, task->IsStored());
  });
}

void DownloadMissing(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // IsAtLocal is also false for a name that StaysInside refuses, so without the first test such
    // a name would pass for a missing bundle and be downloaded.
    if (FileHelper::StaysInside(name) && !MyQuindleHelper::IsAtLocal(name)) Download(name);
  }
}

std::vector<std::string> LevelBundlesOf(const ChapterConfig& chapter) {
  // Levels count from 1, so 1 to 20 fall in block 0 and 21 opens block 1; a level below 1 is put
  // in block 0. A chapter from 15 to 45 covers blocks 0 to 2 and gives level_1_20, level_21_40 and
  // level_41_60.
  const auto block_of = [](int level) { return std::max(level - 1, 0) / kLevelsPerBundle; };
  std::vector<std::string> names;
  for (int block = block_of(chapter.level_start); block <= block_of(chapter.level_end); ++block) {
    const int before = block * kLevelsPerBundle;
    names.push_back(fmt::format("level_{}_{}.assetbundle", before + 1, before + kLevelsPerBundle));
  }
  return names;
}

}  // namespace

bool MyQuindleHelper::IsAtLocal(const std::string& file_name) {
  return FileHelper::StaysInside(file_name) && LoaderHelper::IsOnDevice(file_name);
}

void MyQuindleHelper::LoadBundles(Action callback) {
  const BundleManifest manifest = ManifestOnDevice().value_or(BundleManifest());
  std::vector<std::string> names;
  for (const BundleManifest::Entry& entry : manifest.Entries()) {
    // Any other name could be the key of some other preference, such as the save document's.
    if (!IsBundleName(entry.name)) continue;
    // An existing record is kept, because it may describe a newer download than this manifest
    // does. Overwriting it would make the later hash comparison judge the wrong version.
    if (!GetHost().preferences().HasKey(entry.name)) RecordHash(entry);
    names.push_back(entry.name);
  }
  PlayerPrefsHelper::Flush();

  for (const std::string& name : StreamAssetHelper::Shipped()) {
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
  // Opening them here rather than through the loader's queue means that a damaged copy is skipped,
  // where the loader would hold up the start until it had downloaded another.
  for (const std::string& name : names) {
    if (LoaderHelper::FindBundle(name)) continue;
    if (auto bundle = AssetBundleTask::OpenOnDevice(Channel::BundlePath(name))) {
      PerWorld<Assets>().Load(std::move(bundle));
    }
  }
  LoaderHelper::Get().DelayDo(std::move(callback));
}

void MyQuindleHelper::UpdateConfigs() {
  if (!ServerConfig::GetDefault().HasRealDownloadServer()) return;
  Download(Channel::kManifestBundle, [](const Asset<Bundle>& bundle, bool) {
    // A manifest that can't be read updates nothing, but its bundle is unloaded all the same.
    if (const auto manifest = BundleManifest::Read(bundle)) UpdateLowAssetbundles(*manifest);
    LoaderHelper::UnloadAsset(Channel::kManifestBundle);
  });
}

void MyQuindleHelper::UpdateLowAssetbundles(const BundleManifest& assetbundlemanifest) {
  // One pass for each family, so that level bundles are requested before configs whatever order
  // the manifest lists them in.
  for (const char* family : {"level_", "config"}) {
    for (const BundleManifest::Entry& entry : assetbundlemanifest.Entries()) {
      const std::string& name = entry.name;
      if (!name.starts_with(family) || !IsBundleName(name)) continue;
      if (StreamAssetHelper::IsAtLocal(name) || !IsAtLocal(name)) continue;
      if (GetHost().preferences().GetString(name) == entry.hash) continue;
      // The entry is captured by value, since the manifest is gone when the download ends. Its
      // hash is recorded only once the bundle is stored; recorded earlier, a failed store would
      // look up to date.
      Download(name, [entry](const Asset<Bundle>&, bool stored) {
        if (!stored) return;  // the next start tries again
        RecordHash(entry);
        PlayerPrefsHelper::Flush();
      });
    }
  }
}

void MyQuindleHelper::DownloadAssetbundles() {
  if (MySolitaireHelper::GetPlayLevel() < kFirstLevelWithPrefetch) return;
  const std::vector<ChapterConfig>& chapters = MySolitaireHelper::chapter_configs();
  // Requests go out by need: levels of every chapter, then thumbnails, then the detailed art,
  // which is limited to the current chapter and the next.
  for (const ChapterConfig& chapter : chapters) DownloadMissing(LevelBundlesOf(chapter));
  for (const ChapterConfig& chapter : chapters) DownloadMissing(chapter.room_bundles_thumbnails);

  const auto current = MySolitaireHelper::GetPlayChapterConfig();
  if (!current) return;
  DownloadMissing(current->room_bundles_details);
  if (const auto next = MySolitaireHelper::GetNextChapterConfig(*current)) {
    DownloadMissing(next->room_bundles_details);
  }
}

}  // namespace Quindle
