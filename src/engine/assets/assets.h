#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/assets/bundle.h"

namespace Engine {

// A loaded asset, or null. It stays usable after its bundle is unloaded.
//
// An asset type has a constructor from `const AssetSource&` that throws AssetError, and may have a
// `kExtension` that is added to names that have none.
template <class T>
using Asset = std::shared_ptr<const T>;

// Any file, as it was packed.
struct TextAsset {
  explicit TextAsset(const AssetSource& source) : text(source.Read()) {}

  std::string text;
};

// The loaded bundles, and the assets already read from them. An asset is named by its file name or
// any longer tail of its path. Reached through `PerWorld<Assets>()`.
class Assets {
 public:
  // Takes the place of a loaded bundle of the same name.
  void Load(std::shared_ptr<const Bundle> bundle);
  void Unload(std::string_view bundle_name);
  const std::vector<std::shared_ptr<const Bundle>>& Bundles() const { return bundles; }
  std::shared_ptr<const Bundle> FindBundle(std::string_view bundle_name) const;

  // Looks in `first`, then in the loaded bundles in the order they were loaded.
  std::optional<AssetSource> Locate(std::string_view name,
                                    const std::shared_ptr<const Bundle>& first = nullptr) const;

  // Null, and a recorded miss, when there is no such asset.
  template <class T>
  Asset<T> Get(std::string_view name) {
    Asset<T> asset = TryGet<T>(name);
    if (!asset) RecordMissing(name);
    return asset;
  }

  // For what is optional on purpose: records nothing.
  template <class T>
  Asset<T> TryGet(std::string_view name, const std::shared_ptr<const Bundle>& first = nullptr) {
    const auto source = Locate(FullName<T>(name), first);
    return source ? Read<T>(*source) : nullptr;
  }

  // An asset that cannot be read is logged as an error and gives null.
  template <class T>
  Asset<T> Read(const AssetSource& source) {
    return std::static_pointer_cast<const T>(ReadOnce(source, typeid(T), &Decode<T>));
  }

  template <class T>
  static std::string FullName(std::string_view name) {
    if constexpr (requires { T::kExtension; }) {
      if (name.find('.') == name.npos) return std::string(name).append(T::kExtension);
    }
    return std::string(name);
  }

 private:
  using Decoder = Asset<void> (*)(const AssetSource&);
  using Key = std::tuple<std::shared_ptr<const Bundle>, size_t, std::type_index>;

  template <class T>
  static Asset<void> Decode(const AssetSource& source) {
    return std::make_shared<T>(source);
  }
  Asset<void> ReadOnce(const AssetSource& source, std::type_index type, Decoder decode);
  void DropAssetsOf(const std::shared_ptr<const Bundle>& bundle);
  static void RecordMissing(std::string_view name);

  std::vector<std::shared_ptr<const Bundle>> bundles;
  std::map<Key, Asset<void>> cache;
};

}  // namespace Engine
