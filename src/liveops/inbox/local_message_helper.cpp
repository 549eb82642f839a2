/*
 * Builds the inbox rows that need no server, from the state of the device and the app at the time
 * of the call. The version row is there in either form, so the list is never empty.
 */
#include "liveops/inbox/local_message_helper.h"

#include "data/version.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "liveops/inbox/inbox_message_ui.h"
#include "platform/device.h"
#include "services/notifications/device_notification.h"
#include "services/platform/platform_helper.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

// A row with a single button, from an icon name and two localization keys.
InboxMessageData Row(const char* icon, const char* text_key, const char* button_key,
                     std::function<void(InboxMessageUI&)> on_click) {
  return {.icon = icon,
          .description = Localize(text_key),
          .buttons = {{.label = Localize(button_key), .on_click = std::move(on_click)}}};
}

// Without the file the text is empty, so there is no newer version to report.
bool HasNewerVersion() {
  const std::string text = LoaderHelper::TryGetText("new_version.txt").value_or("");
  // What is no version at all compares as the lowest.
  return Version::Parse(StringExtension::Trim(text)) >
         Version::Parse(GetHost().device().app_version);
}

}  // namespace

std::vector<InboxMessageData> LocalMessageHelper::GetMessage() {
  std::vector<InboxMessageData> rows;
  if (!DeviceNotification::IsNotificationsEnabled()) {
    rows.push_back(Row("inbox_notification_icon", "news_notification_message", "news_btn_open",
                       [](InboxMessageUI& row) {
                         DeviceNotification::RegisterForNotifications();
                         // The row folds away whatever the player answers. While notifications
                         // stay disabled, the next call to GetMessage brings it back.
                         row.DestoryUI();
                       }));
  }
  if (MySocialHelper::IsOffered(SocialPlatform::kFacebook)) {
    rows.push_back(
        Row("inbox_facebook_home_icon", "news_join_us_message", "news_btn_view",
            [](InboxMessageUI&) { PlatformHelper::OpenConfiguredLink("facebook_home_url"); }));
  }
  if (HasNewerVersion()) {
    // Unlike the request above, this row stays after the click, as does the one for the social
    // page.
    rows.push_back(Row("inbox_update_version", "news_version_message_1", "news_btn_update",
                       [](InboxMessageUI&) { PlatformHelper::JoinMarket(); }));
  } else {
    // Only a text, without a button, since there is nothing to do.
    rows.push_back(
        {.icon = "inbox_update_version", .description = Localize("news_version_message_2")});
  }
  return rows;
}

}  // namespace Quindle
