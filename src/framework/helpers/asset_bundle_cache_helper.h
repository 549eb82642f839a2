#pragma once

namespace Lumbrix {

// The version of the shipped bundles. They are read in place, so no copy of them can go stale.
class AssetBundleCacheHelper {
 public:
  // The whole hours from the start of 2020 to the build; 1 when the build's time is unknown.
  static int GetCacheCode();
};

}  // namespace Lumbrix
