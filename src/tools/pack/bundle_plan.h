#pragma once

#include <map>
#include <vector>

#include "tools/pack/source_file.h"

namespace Pack {

// How sources become an asset.
enum class Recipe { kCopy, kJson, kRender, kSpriteMeta };

struct AssetPlan {
  Recipe recipe = Recipe::kCopy;
  // More than one only for JSON that is merged.
  std::vector<SourceFile> sources;
};

// What one folder of content/ is packed into: its assets, by their names in the bundle.
struct BundlePlan {
  // One plan for each folder directly under `content`, in the order of their names.
  static std::vector<BundlePlan> ReadAll(const std::filesystem::path& content);

  // Changes whenever the packed bundle would.
  std::string Fingerprint() const;

  // Such as "local.assetbundle".
  std::string file_name;
  std::map<std::string, AssetPlan> assets;
};

}  // namespace Pack
