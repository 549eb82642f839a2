#pragma once

namespace Lumbrix {

// Keeps the bundles on the device in step with the build. A downloaded copy comes before the
// shipped one, so without this a new build would run on the tables and texts of an old download.
class AssetBundleCacheHelper {
 public:
  // The whole hours from the start of 2020 to the build; 1 when the build's time is unknown.
  static int GetCacheCode();

  // On the first start of another build, deletes the downloaded copies of the bundles that it
  // ships, and the preferences of their names, which say what version the device held. Call it
  // before any bundle is loaded.
  static void DropStaleDownloads();
};

}  // namespace Lumbrix
