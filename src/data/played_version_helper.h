#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

// Remembers every app version and platform that the save document has run on.
class PlayedVersionHelper {
 public:
  static void RevicePlayPlatform();
  // True on the first run of this version.
  static bool RevicePlayVersion();

  // In the order of their first runs.
  static std::vector<std::string> PlayedVersions();
  static bool IsPlayedVersion(std::string_view version);
  // Whether that version or a lower one was played. A malformed version matches nothing.
  static bool IsPlayedLowVersion(std::string_view version);
  // The running version when none is recorded.
  static std::string FirstVersion();
};

}  // namespace Quindle
