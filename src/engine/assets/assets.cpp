/*
 * Finds assets by name across the loaded bundles and keeps each decoded one in a cache keyed by
 * bundle, index and type. Replacing or unloading a bundle drops its cache entries.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/core/misses.h"
#include "engine/core/protect.h"

namespace Engine {

void Assets::Load(std::shared_ptr<const Bundle> bundle) {
  if (const auto old = FindBundle(bundle->Name())) {
    DropAssetsOf(old);
    // The new bundle takes the old one's position, so the search order of Locate does not change.
    std::replace(bundles.begin(), bundles.end(), old, bundle);
  } else {
    bundles.push_back(std::move(bundle));
  }
}

void Assets::Unload(std::string_view bundle_name) {
  // A name that is not loaded gives null, which matches no loaded bundle, so nothing is removed.
  const auto bundle = FindBundle(bundle_name);
  DropAssetsOf(bundle);
  std::erase(bundles, bundle);
}

std::shared_ptr<const Bundle> Assets::FindBundle(std::string_view bundle_name) const {
  for (const auto& bundle : bundles) {
    if (bundle->Name() == bundle_name) return bundle;
  }
  return nullptr;
}

std::optional<AssetSource> Assets::Locate(std::string_view name,
                                          const std::shared_ptr<const Bundle>& first) const {
  if (const auto index = first ? first->Find(name) : std::nullopt) return {{first, *index}};
  for (const auto& bundle : bundles) {
    if (const auto index = bundle->Find(name)) return {{bundle, *index}};
  }
  return std::nullopt;
}

Asset<void> Assets::ReadOnce(const AssetSource& source, std::type_index type, Decoder decode) {
  // The entry is made, holding null, before decoding. An asset that fails to decode therefore
  // stays null and is not tried again until its bundle is dropped.
  const auto [entry, is_new] = cache.try_emplace(Key(source.bundle, source.index, type));
  Asset<void>& asset = entry->second;
  if (is_new) Protect("reading an asset", [&] { asset = decode(source); });
  return asset;
}

void Assets::DropAssetsOf(const std::shared_ptr<const Bundle>& bundle) {
  // The keys share ownership of the bundle, so leaving them here would keep its archive open.
  std::erase_if(cache, [&](const auto& entry) { return std::get<0>(entry.first) == bundle; });
}

void Assets::RecordMissing(std::string_view name) { RecordMiss("asset", name); }

}  // namespace Engine
