#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/status.h"

namespace Lumbrix {

// Texts kept in the preferences as Base64.
class PlayerPrefsHelper {
 public:
  // Empty when nothing readable is stored.
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view vaule);

  // Stores every changed preference. False, with a warning, when the disk refused; the changes
  // then wait for the next flush.
  static bool Flush() { return static_cast<bool>(TryFlush()); }
  // The same, with why the disk refused.
  static Platform::Status TryFlush();
  static Engine::Event<>& FlushFailed();
};

}  // namespace Lumbrix
