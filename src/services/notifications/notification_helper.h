#pragma once

#include "framework/helpers/singleton_behaviour.h"

namespace Quindle {

// Reminds the player to come back. The reminders are planned afresh whenever the app goes to the
// background or quits, and are cancelled when it returns.
class NotificationHelper final : public SingletonBehaviour<NotificationHelper> {
 public:
  void Initialize() { CleanNotification(); }

  static void CleanNotification();
  // Replaces whatever was planned before.
  static void AppendNotification();

  // The player's switch. It is a preference, so it does not travel with the cloud save.
  static bool IsNotificationable();
  static void SetNotificationable(bool notification);

  // The parts of the plan.
  static void RemindDaily();
  static void RemindOfHarvest(TimeSpan until_ready);
  static void RemindOfTournament(DateTime start_time, DateTime deadline_time);

 private:
  void OnPause(bool paused) override { paused ? AppendNotification() : CleanNotification(); }
  void OnQuit() override { AppendNotification(); }
};

}  // namespace Quindle
