#pragma once

#include <string>

#include "platform/date_time.h"

namespace Quindle {

// A kind of notification, as the device lists it in its settings.
struct NotificationChannel {
  enum class Importance { kLow = 2, kDefault = 3, kHigh = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::kDefault;
  bool bypasses_do_not_disturb = false;
  bool shows_badge = false;
  bool lights = false;
  bool vibrates = false;
  bool shown_on_lock_screen = false;
};

// Shown once, and until the app removes it.
struct Notification {
  std::string channel_id;
  std::string title;
  std::string text;
  std::string small_icon;
  std::string large_icon;
  Platform::DateTime fire_time;  // local time
  int number = 0;                // for the badge
};

// The device's local notifications.
class NotificationService {
 public:
  static NotificationService& Get();
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void RemoveDisplayed() = 0;
  virtual void CancelScheduled() = 0;
  // Asks the device not to hold the app's notifications back to save power.
  virtual void RequestBatteryExemption() = 0;
};

}  // namespace Quindle
