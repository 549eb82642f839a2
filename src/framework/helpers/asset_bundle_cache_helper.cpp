#include "framework/helpers/asset_bundle_cache_helper.h"

#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "platform/time_zone.h"

namespace Lumbrix {

int AssetBundleCacheHelper::GetCacheCode() {
  const std::string text = LoaderHelper::TryGetBuiltInText("build_version_time").value_or("");
  const auto built = DateTime::Parse(StringExtension::Trim(text), Platform::FixedTimeZone());
  const DateTime origin(2020, 1, 1);
  return built ? static_cast<int>((*built - origin).TotalHours()) : 1;
}

}  // namespace Lumbrix
