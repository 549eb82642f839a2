/*
 * Fills in the game's notifications and hands them to the device's service. The functions reach
 * that service through Service, whose PerWorld object registers the channel when it is built, so
 * the channel is registered before a notification names it.
 */
#include "services/notifications/device_notification.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/device.h"
#include "services/device/notification_service.h"

namespace Quindle {
namespace {

constexpr const char* kChannelId = "quindle_game_notification";
constexpr double kShortestDelaySeconds = 40;

// The member `service` is initialised before the constructor's body runs, although it is declared
// below it, so the body can use it.
struct RegisteredChannel {
  RegisteredChannel() {
    service.RegisterChannel({.id = kChannelId,
                             .name = GetHost().device().product_name,
                             .description = "solitaire generic notifications.",
                             .importance = NotificationChannel::Importance::kHigh,
                             .shows_badge = true,
                             .shown_on_lock_screen = true});
  }

  NotificationService& service = NotificationService::Get();
};

NotificationService& Service() { return PerWorld<RegisteredChannel>().service; }

}  // namespace

void DeviceNotification::NotificationMessage(std::string title, std::string message,
                                             TimeSpan time_span) {
  // A short, zero or negative span is raised, not dropped: 5 seconds becomes 40, while 90 stays
  // 90. A caller that wants past times left out must check for them first.
  const TimeSpan delay = std::max(time_span, TimeSpan::FromSeconds(kShortestDelaySeconds));
  Service().Schedule({.channel_id = kChannelId,
                      .title = std::move(title),
                      .text = std::move(message),
                      .small_icon = "identifler_small_icon",
                      .large_icon = "identifler_large_icon",
                      .fire_time = GetHost().clock().Now() + delay,
                      .number = 1});
}

void DeviceNotification::CleanNotification() {
  Service().RemoveDisplayed();
  Service().CancelScheduled();
}

void DeviceNotification::RegisterForNotifications() { Service().RequestBatteryExemption(); }

}  // namespace Quindle
