/*
 * Compares a code derived from the build time with the stored one and, when they differ, removes
 * downloaded bundles.
 */
#include "framework/helpers/asset_bundle_cache_helper.h"

#include "framework/configs/channel.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/helpers/stream_asset_helper.h"
#include "platform/preferences.h"
#include "platform/storage.h"
#include "platform/time_zone.h"

namespace Lumbrix {
namespace {

constexpr const char* kLastCacheCode = "bundle_cache_code";

// False when a copy is still there.
bool DropDownload(const std::string& name) {
  const std::string path = Channel::BundlePath(name);
  Platform::Storage& storage = GetHost().storage();
  // A failed deletion leaves the preference in place, so that it still describes the copy that
  // remains.
  if (storage.Exists(path) && !storage.Delete(path)) return false;
  GetHost().preferences().Delete(name);
  return true;
}

}  // namespace

int AssetBundleCacheHelper::GetCacheCode() {
  const std::string text = LoaderHelper::TryGetBuiltInText("build_version_time").value_or("");
  const auto built = DateTime::Parse(StringExtension::Trim(text), Platform::FixedTimeZone());
  const DateTime origin(2020, 1, 1);
  // A build at 06:30 on 2 January 2020 gives 30, as the half hour is cut off.
  return built ? static_cast<int>((*built - origin).TotalHours()) : 1;
}

void AssetBundleCacheHelper::DropStaleDownloads() {
  Platform::Preferences& preferences = GetHost().preferences();
  const int code = GetCacheCode();
  // With no stored code the default equals the current one, so nothing is deleted and the code is
  // just recorded.
  if (preferences.GetInt(kLastCacheCode, code) != code) {
    bool dropped = DropDownload(Channel::kManifestBundle);
    // Unlike &&, &= still calls DropDownload after a failure, so one stuck bundle does not keep
    // the others.
    for (const std::string& name : StreamAssetHelper::Shipped()) dropped &= DropDownload(name);
    if (!dropped) return;  // the next start tries again
  }
  preferences.SetInt(kLastCacheCode, code);
  PlayerPrefsHelper::Flush();
}

}  // namespace Lumbrix
