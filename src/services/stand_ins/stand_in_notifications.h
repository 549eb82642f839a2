#pragma once

#include <vector>

#include "services/device/notification_service.h"

namespace Quindle {

// Keeps the schedule in the preferences, and never shows anything.
class StandInNotifications final : public NotificationService {
 public:
  // In the order in which they were scheduled, each with its title, text and time.
  static std::vector<Notification> Scheduled();

  void RegisterChannel(const NotificationChannel&) override {}
  void Schedule(const Notification& notification) override;
  void RemoveDisplayed() override {}
  void CancelScheduled() override;
  void RequestBatteryExemption() override {}
};

}  // namespace Quindle
