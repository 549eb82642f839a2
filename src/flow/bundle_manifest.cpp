/*
 * Reads the manifest asset of a bundle as a JSON object of names and hashes.
 */
#include "flow/bundle_manifest.h"

#include "framework/helpers/file_helper.h"
#include "framework/json/json_value.h"

namespace Quindle {

std::optional<BundleManifest> BundleManifest::Read(const Asset<Bundle>& bundle) {
  // Each step passes an absence on, so a null bundle is never read.
  const auto index = bundle ? bundle->Find("assetbundlemanifest") : std::nullopt;
  const auto hashes = index ? JsonValue::Parse(bundle->Read(*index)) : std::nullopt;
  if (!hashes || !hashes->IsObject()) return std::nullopt;

  BundleManifest manifest;
  for (const auto& [name, hash] : hashes->Members()) {
    // A refused name drops that entry alone; a hash that is not text is kept as an empty one.
    if (FileHelper::StaysInside(name))
      manifest.entries.push_back({name, hash.AsText().value_or("")});
  }
  return manifest;
}

}  // namespace Quindle
