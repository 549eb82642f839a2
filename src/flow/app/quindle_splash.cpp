/*
 * Runs the version and cache steps before it asks for a bundle; the app object is created from the
 * load's callback, after which this node destroys itself.
 */
#include "flow/app/quindle_splash.h"

#include "data/played_version_helper.h"
#include "framework/helpers/asset_bundle_cache_helper.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"

namespace Quindle {

void QuindleSplash::OnCreated() {
  PlayedVersionHelper::RevicePlayPlatform();
  PlayedVersionHelper::RevicePlayVersion();
  AssetBundleCacheHelper::DropStaleDownloads();
  LoaderHelper::LoadBundles({"local.assetbundle", "config.assetbundle"},
                            Guard([this] { CreateApp(); }));
}

void QuindleSplash::CreateApp() {
  Instantiate("quindle_app");
  // The build time is optional: without that text nothing is logged and start-up goes on.
  if (const auto build_time = LoaderHelper::TryGetText("build_version_time.txt")) {
    LogHelper::LogWarning("apk打包时间：" + *build_time);
  }
  node().Destroy();
}

}  // namespace Quindle
