/*
 * Looks for a bundle among the loaded ones, then in the downloaded file, then in the shipped one,
 * and separately takes in downloaded bytes. Both ways load the bundle into the world's Assets. An
 * AssetError is logged and becomes a null result.
 */
#include "framework/tasks/asset_bundle_task.h"

#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/stream_asset_helper.h"
#include "framework/localization/localization_helper.h"
#include "platform/storage.h"

namespace Lumbrix {

Ref<AssetBundleTask> AssetBundleTask::Create(const std::string& path, DownloadStyle style) {
  const std::string group = "AssetBundle:" + StyleName(style);
  if (const auto live = FindTask<AssetBundleTask>(path, *FindGroup(group))) {
    // An unfinished task is shared as it is. A completed one is reused only while its bundle is
    // still loaded; otherwise it is destroyed and a new one queued.
    if (live->State() != TaskState::kCompleted || LoaderHelper::FindBundle(path)) return live;
    live->node().Destroy();
  }
  const auto task = Enqueue<AssetBundleTask>("Asset Bundle: " + path, group, path);
  task->style = style;
  return task;
}

Asset<Bundle> AssetBundleTask::OpenOnDevice(const std::string& path) {
  if (!FileHelper::StaysInside(path)) return nullptr;
  const Platform::Storage& storage = GetHost().storage();
  if (storage.Exists(path)) {
    if (Asset<Bundle> downloaded = TryOpen(storage.WritableRoot() / path)) return downloaded;
  }
  return StreamAssetHelper::IsAtStreamAsset(path) ? TryOpen(storage.ShippedRoot() / path) : nullptr;
}

Asset<Bundle> AssetBundleTask::TryOpen(const std::filesystem::path& file) {
  try {
    return Bundle::Open(file);
  } catch (const AssetError& error) {
    LogWarning(error.what());
    return nullptr;
  }
}

Asset<Bundle> AssetBundleTask::ReadAssetInLocal() {
  if (Asset<Bundle> loaded = LoaderHelper::FindBundle(TaskId())) return loaded;
  Asset<Bundle> bundle = OpenOnDevice(TaskId());
  if (bundle) PerWorld<Assets>().Load(bundle);
  return bundle;
}

Asset<Bundle> AssetBundleTask::Accept(const std::string& bytes) {
  try {
    // Parsing comes first, so if it throws, neither the loaded bundle nor the stored file has been
    // touched. A failed save only leaves `stored` false, and the bundle is still returned.
    Asset<Bundle> bundle = Bundle::FromBytes(FileHelper::Path(TaskId()).filename(), bytes);
    PerWorld<Assets>().Load(bundle);
    stored = FileHelper::SaveBytes(TaskId(), bytes);
    return bundle;
  } catch (const AssetError& error) {
    LogHelper::LogException(error);
    return nullptr;
  }
}

// The new bundle may hold other texts.
void AssetBundleTask::OnDownloaded() { LocalizationHelper::Clear(); }

}  // namespace Lumbrix
