/*
 * Keeps a generated id under one preference key, creating it when the key is absent.
 */
#include "framework/helpers/analytics_helper.h"

#include "framework/helpers/player_prefs_helper.h"
#include "framework/lumbrix.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace Lumbrix {

std::string AnalyticsHelper::GetDataHashCode() {
  if (!GetHost().preferences().HasKey(kDeviceIdOnceInstall)) RefreshHashCode();
  return GetHost().preferences().GetString(kDeviceIdOnceInstall);
}

void AnalyticsHelper::RefreshHashCode() {
  // Replaces an existing id without asking; the flush follows at once so that the new one does not
  // wait for a later save.
  GetHost().preferences().SetString(kDeviceIdOnceInstall, GetHost().random().NewGuid());
  PlayerPrefsHelper::Flush();
}

}  // namespace Lumbrix
