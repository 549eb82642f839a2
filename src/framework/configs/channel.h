#pragma once

#include <string>
#include <string_view>

// The names that tie this build to its store channel's files and servers.
namespace Lumbrix::Channel {

// The folder of the bundles: in the shipped files, in writable storage and on the download server.
inline constexpr const char* kBundleRoot = "Vantry-GooglePlay";
// The bundle that lists the others.
inline constexpr const char* kManifestBundle = "Vantry-GooglePlay.assetbundle";
inline constexpr const char* kStore = "GooglePlay";
// The folder of configuration assets that differ by platform.
inline constexpr const char* kPlatformFolder = "Android";

inline std::string BundlePath(std::string_view bundle_name) {
  return std::string(kBundleRoot).append("/").append(bundle_name);
}

}  // namespace Lumbrix::Channel
