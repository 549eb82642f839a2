#pragma once

#include <filesystem>
#include <string>

#include "framework/tasks/download_task.h"

namespace Lumbrix {

// Loads one bundle. On the device, a downloaded copy comes before the shipped one unless it is
// damaged. A download takes the place of the loaded bundle only once it has proved to be whole, and
// is stored for the next start.
class AssetBundleTask final : public DownloadTask<Asset<Bundle>> {
 public:
  AssetBundleTask() : DownloadTask(GatewayDownload::Kind::kBundle) {}

  // `path` is as Channel::BundlePath gives it. A live task of the same path and style is reused.
  static Ref<AssetBundleTask> Create(const std::string& path, DownloadStyle style);

  // The device's copy of the bundle at `path`, without loading it; null when there is none.
  static Asset<Bundle> OpenOnDevice(const std::string& path);
  // Null for a file that is missing or is not a whole bundle.
  static Asset<Bundle> TryOpen(const std::filesystem::path& file);

  // Whether the download reached the storage. If not, the bundle serves this run only.
  bool IsStored() const { return stored; }

 private:
  Asset<Bundle> ReadAssetInLocal() override;
  Asset<Bundle> Accept(const std::string& bytes) override;
  void OnDownloaded() override;

  bool stored = false;
};

}  // namespace Lumbrix
