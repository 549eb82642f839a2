#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumbrix {

// Which bundles ship with the app. Each question takes a bundle's name or its path.
class StreamAssetHelper {
 public:
  // The shipped bundles that are never refreshed.
  static const std::vector<std::string>& Locals();
  // Those, and then the shipped bundles that may be.
  static std::vector<std::string> Shipped();

  static bool IsAtLocal(std::string_view file_name);
  // Shipped, but a download may replace it. The manifest is one of these.
  static bool IsAtBoth(std::string_view file_name);
  static bool IsAtStreamAsset(std::string_view file_name) {
    return IsAtBoth(file_name) || IsAtLocal(file_name);
  }
};

}  // namespace Lumbrix
