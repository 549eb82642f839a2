/*
 * Walks the content folder and works out, for each folder directly under it, which sources make
 * which assets of a bundle, reading the sources' bytes on the way. AddFolder descends and builds
 * the lower-case asset names, and AddAsset picks the recipe by the name's ending. Nothing is
 * converted or written here; the plan holds what is needed for that, and its fingerprint lets a
 * caller tell whether the sources have changed.
 */
#include "tools/pack/bundle_plan.h"

#include <algorithm>

#include "platform/common/hash.h"
#include "tools/pack/render.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAssetRoot = "assets/builds/";
constexpr std::string_view kMergedFolder = ".json.d";

struct Rule {
  std::string_view source_ending;
  std::string_view packed_ending;
  Recipe recipe;
};

// The first rule that fits counts.
constexpr Rule kRules[] = {
    {".svg", ".png", Recipe::kRender},      {".abc", ".mp3", Recipe::kRender},
    {".sox", ".mp3", Recipe::kRender},      {".prefab.json", ".prefab", Recipe::kCopy},
    {".clip.json", ".clip", Recipe::kCopy}, {kMergedFolder, ".json", Recipe::kJson},
    {".json", ".json", Recipe::kJson},      {"", "", Recipe::kCopy},
};

// Sorted, so that the order in which the file system lists them never shows. Hidden files and
// editors' backups are left out.
std::vector<fs::path> Children(const fs::path& folder) {
  std::vector<fs::path> children;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!name.starts_with('.') && !name.ends_with('~')) children.push_back(entry.path());
  }
  std::ranges::sort(children);
  return children;
}

// Rules and asset names compare lower-case text, so "Coin.SVG" is found by the ".svg" rule.
std::string LowerName(const fs::path& path) {
  std::string name = path.filename();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void AddAsset(BundlePlan& bundle, const fs::path& path, std::string name) {
  // The order of the rules matters: "hero.prefab.json" also ends with ".json", but the earlier
  // rule makes it "hero.prefab".
  const Rule& rule = *std::ranges::find_if(
      kRules, [&](const Rule& candidate) { return name.ends_with(candidate.source_ending); });
  // Swaps just the ending: "ui/coin.svg" becomes "ui/coin.png", and the folder "ui/texts.json.d"
  // becomes the asset "ui/texts.json".
  name.replace(name.size() - rule.source_ending.size(), std::string::npos, rule.packed_ending);

  AssetPlan asset{rule.recipe};
  for (const fs::path& source : fs::is_directory(path) ? Children(path) : std::vector{path}) {
    asset.sources.push_back(SourceFile::Read(source));
  }
  // A merged folder without visible files gives no asset.
  if (asset.sources.empty()) return;
  // Must come before the emplace below, which moves the sources out of the asset.
  if (path.extension() == ".svg")
    bundle.assets[name + ".meta"] = {Recipe::kSpriteMeta, asset.sources};
  const auto [other, added] = bundle.assets.emplace(name, std::move(asset));
  // Two sources can meet in one name, as "coin.svg" and "coin.png" do. Neither may silently win,
  // so this is a fault that names both.
  if (!added) {
    throw ContentError(path, "packs to the same name as " + other->second.sources[0].path.string());
  }
}

void AddFolder(BundlePlan& bundle, const fs::path& folder, const std::string& prefix) {
  for (const fs::path& child : Children(folder)) {
    const std::string name = prefix + LowerName(child);
    // A folder ending in ".json.d" is not entered: it goes to AddAsset whole and becomes one
    // asset.
    if (fs::is_directory(child) && !name.ends_with(kMergedFolder)) {
      AddFolder(bundle, child, name + "/");
    } else {
      AddAsset(bundle, child, name);
    }
  }
}

}  // namespace

std::vector<BundlePlan> BundlePlan::ReadAll(const fs::path& content) {
  std::vector<BundlePlan> bundles;
  for (const fs::path& folder : Children(content)) {
    if (!fs::is_directory(folder)) continue;
    bundles.push_back({LowerName(folder) + ".assetbundle"});
    AddFolder(bundles.back(), folder, std::string(kAssetRoot));
  }
  return bundles;
}

std::string BundlePlan::Fingerprint() const {
  std::string summary;
  // The map is sorted by name, so equal plans give equal text to hash.
  for (const auto& [name, asset] : assets) {
    summary += name;
    for (const SourceFile& source : asset.sources) summary += RenderKey(source);
  }
  return Platform::Hash128(summary);
}

}  // namespace Pack
