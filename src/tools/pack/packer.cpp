/*
 * Turns the bundle plans into files and skips those whose stamp still matches. Packer::Run works
 * in stages, because later bundles describe earlier ones: ordinary bundles first, then the
 * resources and the manifest that list them, then the promotion bundles. Update does the work of
 * each stage, making all assets in parallel before it writes any bundle, and collects the hashes
 * that the manifest and the final clean-up rely on.
 */
#include "tools/pack/packer.h"

#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/common/files.h"
#include "platform/common/hash.h"
#include "tools/pack/bundle_plan.h"
#include "tools/pack/json_sources.h"
#include "tools/pack/picture.h"
#include "tools/pack/render.h"
#include "tools/pack/zip_writer.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Job = std::function<void()>;

constexpr const char* kBundleRoot = "Vantry-GooglePlay";
constexpr const char* kManifestBundle = "Vantry-GooglePlay.assetbundle";
constexpr const char* kResourcesBundle = "resources.assetbundle";
// The one bundle that is never downloaded anew.
constexpr const char* kLocalBundle = "local.assetbundle";
// Its folders are bundles that only the server has, to promote other games. No manifest lists them.
constexpr const char* kPromotionFolder = "moregames";

// Runs the jobs on all cores, and gives the messages of those that threw.
std::vector<std::string> RunAll(const std::vector<Job>& jobs) {
  // One slot for each job, so workers write without a lock and faults come in the order of the
  // jobs, not of the threads.
  std::vector<std::string> faults(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker.
    for (size_t index = next++; index < jobs.size(); index = next++) {
      try {
        jobs[index]();
      } catch (const std::exception& error) {
        faults[index] = error.what();
      }
    }
  };
  // hardware_concurrency may give 0 when it cannot tell.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying the threads joins them; until then the faults must not be touched.
  workers.clear();
  std::erase(faults, "");
  // Drops equal neighbours. A picture and its ".meta" asset read the same attributes, so one
  // mistake can be reported by both.
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

// A missing file is no error here, so a bundle that was never written goes through the same
// comparison as the others.
std::string HashOfFile(const fs::path& path) {
  return Platform::Hash128(Platform::ReadFile(path).value_or(""));
}

// An asset with text made here instead of read from a file; kCopy packs it as it is.
AssetPlan Generated(std::string text) { return {Recipe::kCopy, {{.bytes = std::move(text)}}}; }

class Packer {
 public:
  explicit Packer(const PackSettings& settings) : settings(settings) {}

  PackResult Run() {
    std::vector<BundlePlan> bundles = BundlePlan::ReadAll(settings.content);
    std::erase_if(bundles, [](const BundlePlan& bundle) {
      return bundle.assets.empty() || fs::path(bundle.file_name).stem() == kPromotionFolder;
    });
    // Taken out before the first Update, so that its hash gets into neither the download list nor
    // the manifest.
    BundlePlan resources = TakeResources(bundles);
    Update(bundles);
    if (!result.faults.empty()) return result;

    std::vector<std::string> downloadable;
    for (const auto& [name, hash] : hashes) {
      if (name != kLocalBundle) downloadable.push_back(name);
    }
    resources.assets["builds_local"] = Generated(kLocalBundle);
    resources.assets["builds_files_both"] =
        Generated(fmt::format("{}", fmt::join(downloadable, "\n")));
    resources.assets["build_version_time"] = Generated(settings.build_time);
    // The hashes hold just the ordinary bundles at this point. The map is sorted, so unchanged
    // bundles give the same text and the manifest's stamp still fits.
    const std::string manifest = nlohmann::json(hashes).dump(1);
    Update({resources, {kManifestBundle, {{"assetbundlemanifest", Generated(manifest)}}}});
    // After the manifest, since these hashes must not be in it.
    if (result.faults.empty()) Update(PromotionBundles());
    // Last, when the hashes name every bundle that is to stay.
    RemoveStrays();
    return result;
  }

 private:
  static BundlePlan TakeResources(std::vector<BundlePlan>& bundles) {
    const auto found = std::ranges::find(bundles, kResourcesBundle, &BundlePlan::file_name);
    if (found == bundles.end()) return {kResourcesBundle};
    BundlePlan resources = std::move(*found);
    bundles.erase(found);
    return resources;
  }

  // Their file names begin with the folders, as in "moregames/<store>/x.assetbundle".
  std::vector<BundlePlan> PromotionBundles() const {
    std::vector<BundlePlan> bundles;
    if (!fs::is_directory(settings.content / kPromotionFolder)) return bundles;
    for (const fs::path& store : fs::directory_iterator(settings.content / kPromotionFolder)) {
      // Each store's folder is read as if it were a content folder of its own.
      for (BundlePlan& bundle : BundlePlan::ReadAll(store)) {
        bundle.file_name = kPromotionFolder / store.filename() / bundle.file_name;
        bundles.push_back(std::move(bundle));
      }
    }
    return bundles;
  }

  fs::path PathOf(const BundlePlan& bundle) const {
    // "resources.assetbundle" and names with a folder, such as "moregames/a/x.assetbundle", go
    // directly under the output folder, the others under kBundleRoot.
    const bool apart =
        bundle.file_name == kResourcesBundle || fs::path(bundle.file_name).has_parent_path();
    return (apart ? settings.output : settings.output / kBundleRoot) / bundle.file_name;
  }

  // A stamp says which sources a bundle was made of and what came out, so a bundle that has been
  // damaged or deleted counts as out of date too.
  fs::path StampOf(const BundlePlan& bundle) const {
    return settings.output / ".stamps" / bundle.file_name;
  }

  // Called from several threads at once, so it must not change the packer.
  std::string Make(const AssetPlan& asset) const {
    switch (asset.recipe) {
      case Recipe::kCopy:
        return asset.sources[0].bytes;
      case Recipe::kJson:
        return MergeJson(asset.sources);
      case Recipe::kRender:
        return RenderCached(asset.sources[0], settings.render_cache);
      case Recipe::kSpriteMeta:
        return SpriteMeta(asset.sources[0]);
    }
    return {};
  }

  // Replaces the faults of the previous call but adds to the list of written bundles, so Run has
  // to look at the faults after each stage that another depends on.
  void Update(const std::vector<BundlePlan>& bundles) {
    std::map<std::string, ZipEntries> entries;
    std::vector<Job> making;
    for (const BundlePlan& bundle : bundles) {
      // Recorded for bundles that are up to date too, since the manifest lists them as well.
      const std::string& hash = hashes[bundle.file_name] = HashOfFile(PathOf(bundle));
      // A missing stamp equals no text, so the bundle is made.
      if (Platform::ReadFile(StampOf(bundle)) == bundle.Fingerprint() + hash) continue;
      for (const auto& entry : bundle.assets) {
        // Each job keeps a reference to its own string. All strings are inserted before the first
        // job starts, so the maps do not change while workers fill them.
        std::string& bytes = entries[bundle.file_name][entry.first];
        making.push_back([this, &bytes, &entry] { bytes = Make(entry.second); });
      }
    }
    result.faults = RunAll(making);
    if (!result.faults.empty()) return;

    for (const BundlePlan& bundle : bundles) {
      // No entries means that the bundle was found up to date above.
      if (!entries.contains(bundle.file_name)) continue;
      WriteZip(PathOf(bundle), entries[bundle.file_name]);
      // Hashed again, because the value from above belongs to the file that was just replaced.
      const std::string& hash = hashes[bundle.file_name] = HashOfFile(PathOf(bundle));
      // Written after the bundle: if writing that throws, no stamp vouches for the new sources and
      // the next run tries again.
      WriteOutput(StampOf(bundle), bundle.Fingerprint() + hash);
      result.written.push_back(bundle.file_name);
    }
  }

  // Bundles whose folder of content is gone.
  void RemoveStrays() const {
    for (const fs::path& file : fs::directory_iterator(settings.output / kBundleRoot)) {
      if (file.extension() == ".assetbundle" && !hashes.contains(file.filename())) fs::remove(file);
    }
  }

  // A reference, so the caller's settings must outlive the packer.
  const PackSettings& settings;
  std::map<std::string, std::string> hashes;
  PackResult result;
};

}  // namespace

PackResult PackContent(const PackSettings& settings) {
  try {
    return Packer(settings).Run();
  } catch (const std::exception& error) {
    // Catches what is thrown outside the jobs, such as while reading the plans or writing a
    // bundle.
    return {.faults = {error.what()}};
  }
}

}  // namespace Pack
