/*
 * Opens the bundles that the manifest names, puts the shared ones in front and adds the resources
 * last. LoadShippedBundles hands them to the current world's assets in that order.
 */
#include "flow/shipped_bundles.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/field_value.h"
#include "engine/core/world.h"
#include "framework/configs/channel.h"
#include "platform/host.h"
#include "platform/storage.h"

namespace Quindle {

using namespace Engine;

std::vector<std::shared_ptr<const Bundle>> OpenShippedBundles(const std::filesystem::path& folder) {
  const std::filesystem::path root = folder / Lumbrix::Channel::kBundleRoot;
  const auto manifest = Bundle::Open(root / Lumbrix::Channel::kManifestBundle);
  const std::optional<size_t> list = manifest->Find("assetbundlemanifest");
  if (!list) throw AssetError("the bundle " + manifest->Name() + " is damaged: it has no manifest");

  std::vector<std::shared_ptr<const Bundle>> bundles;
  // The ordered type keeps the manifest's own order, where the plain one would sort by key. Only
  // the keys, which are file names, are used.
  const nlohmann::ordered_json hashes = ParseJsonAsset({manifest, *list});
  for (const auto& entry : hashes.items()) bundles.push_back(Bundle::Open(root / entry.key()));
  // Stable, so both groups keep their order: a, config, b, local becomes config, local, a, b.
  std::ranges::stable_partition(bundles, [](const auto& bundle) {
    return bundle->Name() == "local.assetbundle" || bundle->Name() == "config.assetbundle";
  });
  bundles.push_back(Bundle::Open(folder / "resources.assetbundle"));
  return bundles;
}

void LoadShippedBundles() {
  for (auto& bundle : OpenShippedBundles(GetHost().storage().ShippedRoot())) {
    PerWorld<Assets>().Load(std::move(bundle));
  }
}

}  // namespace Quindle
