/*
 * Turns bundle and asset names into loaded bundles and positions inside them. LoadBundles starts a
 * task for each name, and the tasks' listeners check the world's loaded bundles until all the
 * requested ones are there. Lookups go through Locate, which gives a bundle with an index, or
 * nothing; TextOf then reads the content. The non-Try forms pass the result through Expect on the
 * way, which records a miss.
 */
#include "framework/helpers/loader_helper.h"

#include <algorithm>

#include "engine/core/misses.h"
#include "framework/configs/channel.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/stream_asset_helper.h"
#include "framework/tasks/asset_bundle_task.h"
#include "platform/storage.h"

namespace Lumbrix {
namespace {

constexpr const char* kResourcesFile = "resources.assetbundle";
constexpr std::string_view kResourcesFolder = "/Resources/";

// The few files that are there before any bundle is loaded.
struct BuiltInResources {
  Asset<Bundle> bundle =
      AssetBundleTask::TryOpen(GetHost().storage().ShippedRoot() / kResourcesFile);
};

// A resource is named from its "Resources" folder on, with or without an extension.
std::optional<AssetSource> LocateBuiltIn(std::string_view name) {
  const Asset<Bundle>& bundle = PerWorld<BuiltInResources>().bundle;
  if (!bundle) return std::nullopt;
  // The added slash lets a name that starts with "Resources/" match too.
  // "Assets/Resources/ui/icon.png" becomes "ui/icon.png": the folder is found at 7 and 7 + 11
  // characters go. Without such a folder only the added slash is removed.
  std::string path = "/" + std::string(name);
  const std::size_t folder = path.rfind(kResourcesFolder);
  path.erase(0, folder == path.npos ? 1 : folder + kResourcesFolder.size());
  std::optional<std::size_t> index = bundle->Find(path);
  if (!index) index = bundle->Find(FileHelper::GetFileNameWithoutExtension(path));
  return index ? std::optional(AssetSource{bundle, *index}) : std::nullopt;
}

std::optional<std::string> TextOf(const std::optional<AssetSource>& source) {
  return source ? std::optional(source->Read()) : std::nullopt;
}

}  // namespace

void LoaderHelper::LoadBundles(BundleNames bundles, Action callback) {
  std::erase_if(bundles, [](const std::string& name) { return !FileHelper::StaysInside(name); });
  // The listeners hold copies of this lambda but share one `pending`, so whichever finds all
  // bundles loaded first takes the callback and the rest find it empty. DelayDo puts the call off
  // to the end of the frame.
  const auto finish_when_loaded = [bundles,
                                   pending = std::make_shared<Action>(std::move(callback))] {
    if (*pending && std::all_of(bundles.begin(), bundles.end(), &FindBundle)) {
      Get().DelayDo(std::exchange(*pending, nullptr));
    }
  };
  for (const std::string& name : bundles) {
    AssetBundleTask::Create(Channel::BundlePath(name), DownloadStyle::kReadOrDownload)
        ->AddListener([finish_when_loaded](BaseTask& task, const Asset<Bundle>& bundle) {
          // A null bundle leaves the task's node alive and the callback waiting.
          if (bundle) task.node().Destroy();
          finish_when_loaded();
        });
  }
  // With no names left there is no listener to finish the job; all_of holds for an empty list, so
  // the callback still runs.
  if (bundles.empty()) finish_when_loaded();
}

Asset<Bundle> LoaderHelper::FindBundle(std::string_view name) {
  for (const Asset<Bundle>& bundle : PerWorld<Assets>().Bundles()) {
    if (FileHelper::IsSameFile(bundle->Name(), name)) return bundle;
  }
  return nullptr;
}

bool LoaderHelper::IsOnDevice(std::string_view name) {
  const std::string path = Channel::BundlePath(name);
  return FindBundle(name) || FileHelper::Exists(path) || StreamAssetHelper::IsAtStreamAsset(path);
}

void LoaderHelper::UnloadAsset(std::string_view file_name) {
  // `file_name` may be just a tail of the path, so the bundle's own name is passed on.
  if (const Asset<Bundle> bundle = FindBundle(file_name)) PerWorld<Assets>().Unload(bundle->Name());
}

std::optional<std::string> LoaderHelper::GetText(std::string_view file_name) {
  return TextOf(Expect(Locate(file_name), file_name));
}

std::optional<std::string> LoaderHelper::TryGetText(std::string_view file_name) {
  return TextOf(Locate(file_name));
}

std::optional<std::string> LoaderHelper::TryGetText(const BundleNames& bundles,
                                                    std::string_view file_name) {
  return TextOf(Locate(bundles, file_name));
}

std::optional<std::string> LoaderHelper::TryGetBuiltInText(std::string_view name) {
  return TextOf(LocateBuiltIn(name));
}

LoaderHelper::Source LoaderHelper::Locate(std::string_view name) {
  const Source source = PerWorld<Assets>().Locate(name);
  // Loaded bundles come first, so an asset in one of them hides a built-in resource of the same
  // name.
  return source ? source : LocateBuiltIn(name);
}

LoaderHelper::Source LoaderHelper::Locate(const BundleNames& bundles, std::string_view name) {
  for (const std::string& bundle_name : bundles) {
    // A named bundle that is not loaded is passed over, and there is no fall-back to the built-in
    // resources.
    const Asset<Bundle> bundle = FindBundle(bundle_name);
    if (const auto index = bundle ? bundle->Find(name) : std::nullopt) return {{bundle, *index}};
  }
  return std::nullopt;
}

LoaderHelper::Source LoaderHelper::Expect(Source source, std::string_view name) {
  // An empty name means that no asset was asked for, so it is not recorded.
  if (!source && !name.empty()) RecordMiss("asset", name);
  return source;
}

std::vector<std::string> LoaderHelper::PathsIn(std::string_view directory_path,
                                               const std::optional<BundleNames>& assetbundles) {
  const std::string folder = StringExtension::ToLower(directory_path);
  std::vector<std::string> paths;
  for (const Asset<Bundle>& bundle : PerWorld<Assets>().Bundles()) {
    // No list means all bundles, but an empty list means none. Names must match exactly here,
    // unlike in FindBundle.
    if (assetbundles && std::ranges::count(*assetbundles, bundle->Name()) == 0) continue;
    for (const std::string& path : bundle->Paths()) {
      // Compares just the innermost folder: "levels/easy/1.json" lies in "easy", not in "levels".
      if (FileHelper::Path(path).parent_path().filename() == folder) paths.push_back(path);
    }
  }
  return paths;
}

}  // namespace Lumbrix
