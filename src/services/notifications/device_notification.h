#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Quindle {

// The game's one channel of local notifications.
class DeviceNotification {
 public:
  // To be shown that long from now by the device's clock, but no sooner than in 40 seconds.
  static void NotificationMessage(std::string title, std::string message, TimeSpan time_span);
  // Removes those that are shown and cancels those that are scheduled.
  static void CleanNotification();
  static void RegisterForNotifications();

  // This channel's devices need no permission, and have no such settings.
  static bool IsNotificationsEnabled() { return true; }
  static void OpenNotificationSetting() {}
  static void UnregisterForRemoteNotifications() {}
};

}  // namespace Quindle
