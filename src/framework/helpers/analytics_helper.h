#pragma once

#include <string>

namespace Lumbrix {

// Gives each installation an id of its own, which lives as long as the preferences do.
class AnalyticsHelper {
 public:
  static constexpr const char* kDeviceIdOnceInstall = "_DeviceId_OnceInstall";

  // Made and stored on first use.
  static std::string GetDataHashCode();
  static void RefreshHashCode();
};

}  // namespace Lumbrix
