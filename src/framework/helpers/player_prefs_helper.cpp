/*
 * Encodes texts on the way into the host's preferences and decodes them on the way out, and tells
 * listeners when a flush fails.
 */
#include "framework/helpers/player_prefs_helper.h"

#include "framework/extensions/string_extension.h"
#include "framework/lumbrix.h"
#include "platform/preferences.h"

namespace Lumbrix {
namespace {

struct FlushListeners {
  Event<> on_failed;
};

}  // namespace

std::string PlayerPrefsHelper::GetString(std::string_view key) {
  // A missing value and one that is not valid Base64 both read as empty, so callers can't tell
  // them apart.
  return StringExtension::TryFromBase64(GetHost().preferences().GetString(key)).value_or("");
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view vaule) {
  GetHost().preferences().SetString(key, StringExtension::TOBase64(vaule));
}

Platform::Status PlayerPrefsHelper::TryFlush() {
  Platform::Status status = GetHost().preferences().Flush();
  if (status) return status;
  LogWarning("the preferences were not stored: " + status.error());
  FlushFailed().Invoke();
  return status;
}

Event<>& PlayerPrefsHelper::FlushFailed() { return PerWorld<FlushListeners>().on_failed; }

}  // namespace Lumbrix
