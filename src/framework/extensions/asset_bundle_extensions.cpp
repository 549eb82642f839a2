/*
 * Works out names and folders for asset bundles by plain string work, without touching the disk.
 */
#include "framework/extensions/asset_bundle_extensions.h"

#include <algorithm>

#include "framework/configs/channel.h"

namespace Lumbrix::AssetBundleExtensions {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == path.npos ? "" : path.substr(0, slash);
}

}  // namespace

std::string FileName(const Bundle& bundle) {
  return bundle.Name().empty() ? Channel::kManifestBundle : bundle.Name();
}

std::string GetRootPath(std::vector<std::string> paths) {
  if (paths.empty()) return "";
  for (std::string& path : paths) std::replace(path.begin(), path.end(), '\\', '/');
  std::string root = FolderOf(paths.front());
  // The root only ever gets shorter: "a/b/c.png" and "a/d/e.png" start with "a/b" and end with
  // "a". An empty root matches any path, so the inner loop always stops.
  for (const std::string& path : paths) {
    while (!path.starts_with(root)) root = FolderOf(root);
  }
  return root;
}

}  // namespace Lumbrix::AssetBundleExtensions
