#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {

// Loads bundles by name and finds assets in them. An asset is named by its file name or any longer
// tail of its path ("levels/12.json"), in any case; a template needs no extension. The loaded
// bundles are searched in the order they were loaded, then the app's built-in resources.
//
// A missing asset is no error: it reads as null or absent and is recorded as a miss. The Try forms
// are for what is optional on purpose, and record nothing.
class LoaderHelper final : public SingletonBehaviour<LoaderHelper> {
 public:
  using BundleNames = std::vector<std::string>;

  // Reads each bundle from the device, or else downloads it for as long as that takes, and then
  // calls back once, never from inside this call. A name that leads out of the bundle folder is
  // skipped.
  static void LoadBundles(BundleNames bundles, Action callback);
  // The loaded bundle of that name or path, or null.
  static Asset<Bundle> FindBundle(std::string_view name);
  // Whether the bundle is loaded, stored or shipped, and so needs no download.
  static bool IsOnDevice(std::string_view name);
  // Unloads the bundle of that name. Assets already taken from it stay usable.
  static void UnloadAsset(std::string_view file_name);

  template <class T>
  static Asset<T> GetAsset(std::string_view file_name) {
    return Read<T>(Expect(Locate(Assets::FullName<T>(file_name)), file_name));
  }
  template <class T>
  static Asset<T> TryGetAsset(std::string_view file_name) {
    return Read<T>(Locate(Assets::FullName<T>(file_name)));
  }

  // From the named bundles only, first to last.
  template <class T>
  static Asset<T> GetAsset(const BundleNames& bundles, std::string_view file_name) {
    return Read<T>(Expect(Locate(bundles, Assets::FullName<T>(file_name)), file_name));
  }
  template <class T>
  static Asset<T> TryGetAsset(const BundleNames& bundles, std::string_view file_name) {
    return Read<T>(Locate(bundles, Assets::FullName<T>(file_name)));
  }

  // The content of a table, level or other text asset.
  static std::optional<std::string> GetText(std::string_view file_name);
  static std::optional<std::string> TryGetText(std::string_view file_name);
  static std::optional<std::string> TryGetText(const BundleNames& bundles,
                                               std::string_view file_name);
  // A built-in resource, whatever the loaded bundles hold.
  static std::optional<std::string> TryGetBuiltInText(std::string_view name);

  static bool IsAssetInMemory(std::string_view file_name) { return Locate(file_name).has_value(); }

  // One entry for each name; null where it is missing.
  template <class T>
  static std::vector<Asset<T>> GetAssets(const std::vector<std::string>& file_names) {
    std::vector<Asset<T>> assets;
    for (const std::string& file_name : file_names) assets.push_back(GetAsset<T>(file_name));
    return assets;
  }
  // Everything that lies directly in a folder of that name, in the given bundles or in all.
  template <class T>
  static std::vector<Asset<T>> GetAssets(std::string_view directory_path,
                                         const std::optional<BundleNames>& assetbundles = {}) {
    return GetAssets<T>(PathsIn(directory_path, assetbundles));
  }

 private:
  using Source = std::optional<AssetSource>;

  static Source Locate(std::string_view name);
  static Source Locate(const BundleNames& bundles, std::string_view name);
  static Source Expect(Source source, std::string_view name);
  static std::vector<std::string> PathsIn(std::string_view directory_path,
                                          const std::optional<BundleNames>& assetbundles);

  template <class T>
  static Asset<T> Read(const Source& source) {
    return source ? PerWorld<Assets>().Read<T>(*source) : nullptr;
  }
};

}  // namespace Lumbrix
