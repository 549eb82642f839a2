/*
 * Plans the reminders as delays from now: a run of daily ones, some around the current tournament
 * and one for the harvest. AppendNotification clears the old plan, checks the player's switch and
 * then adds each part, and the parts end in Remind, which looks up the texts.
 */
#include "services/notifications/notification_helper.h"

#include "farm/harvest/my_booster_harvst_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/localization/localization_helper.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/notifications/device_notification.h"

namespace Quindle {
namespace {

constexpr const char* kSwitchKey = "string_notification";
constexpr int kDaysOfReminders = 29;
constexpr TimeSpan kDailyTime(12 * TimeSpan::kTicksPerHour + 40 * TimeSpan::kTicksPerMinute);
constexpr TimeSpan kMinute(TimeSpan::kTicksPerMinute);
constexpr int kHoursBeforeDeadline[] = {4, 8, 12};

// The subject is the tail of two text keys: "daily" needs both "title_notification_daily" and
// "message_notification_daily".
void Remind(const std::string& subject, TimeSpan delay) {
  DeviceNotification::NotificationMessage(Localize("title_notification_" + subject),
                                          Localize("message_notification_" + subject), delay);
}

}  // namespace

void NotificationHelper::CleanNotification() { DeviceNotification::CleanNotification(); }

void NotificationHelper::AppendNotification() {
  // Comes before the switch is read, so a player who has turned reminders off loses the old ones
  // too.
  CleanNotification();
  if (!IsNotificationable()) return;
  RemindDaily();
  if (const auto& match = MySlotsHelper::CurrentServerMatchInfo()) {
    RemindOfTournament(match->start_time, match->deadline_time);
  }
  if (MyBoosterHarvstHelper::IsHarvstAvailable()) {
    RemindOfHarvest(MyBoosterHarvstHelper::HarvestTimeSpan());
  }
}

void NotificationHelper::RemindDaily() {
  const DateTime now = GetHost().clock().Now();
  for (int day = 1; day <= kDaysOfReminders; ++day) {
    // Days count from tomorrow: at 18:00 the first delay, to 12:40 the next day, is 18 hours 40
    // minutes.
    Remind("daily", now.Date().AddDays(day) + kDailyTime - now);
  }
}

void NotificationHelper::RemindOfHarvest(TimeSpan until_ready) { Remind("harvest", until_ready); }

void NotificationHelper::RemindOfTournament(DateTime start_time, DateTime deadline_time) {
  const auto remind = [](const char* subject, DateTime time) {
    const TimeSpan delay = time.ToLocalTime(GetHost().clock().zone()) - MySystemHelper::Now();
    // Moments that are past or too near are dropped here, since NotificationMessage would raise
    // their delay and show them anyway. With 5 hours to the deadline, the marks at 12 and 8 hours
    // are past and only the one at 4 hours is planned, an hour from now.
    if (delay > kMinute) Remind(subject, delay);
  };
  remind("start_slots", start_time + kMinute);
  for (const int hours : kHoursBeforeDeadline) {
    remind("deadline_slots", deadline_time.AddHours(-hours));
  }
}

bool NotificationHelper::IsNotificationable() {
  return GetHost().preferences().GetInt(kSwitchKey, 1) == 1;
}

void NotificationHelper::SetNotificationable(bool notification) {
  GetHost().preferences().SetInt(kSwitchKey, notification ? 1 : 0);
  PlayerPrefsHelper::Flush();
  if (notification) DeviceNotification::OpenNotificationSetting();
}

}  // namespace Quindle
