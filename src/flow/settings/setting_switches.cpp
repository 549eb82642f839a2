/*
 * Sets each switch to the player's present setting and gives it a handler that writes a change
 * straight back.
 */
#include "flow/settings/setting_switches.h"

#include "framework/audio/audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/ui/ui_toggle.h"
#include "services/notifications/notification_helper.h"

namespace Quindle {

void WireSettingSwitches(const Ref<Node>& parent) {
  const auto wire = [&parent](const char* name, bool off, std::function<void(bool)> changed) {
    // A switch that the node lacks is skipped, so a popup may offer only some of them.
    if (const auto toggle = TransformExtension::FindType<UIToggle>(parent, name)) {
      toggle->SetState(off, std::move(changed));
    }
  };
  wire("btn_sound", AudioHelper::GetSound().IsMuteVolume(),
       [](bool off) { AudioHelper::GetSound().SetMuteVolume(off); });
  wire("btn_music", AudioHelper::GetMusic().IsMuteVolume(),
       [](bool off) { AudioHelper::GetMusic().SetMuteVolume(off); });
  // Inverted both ways, unlike the mute flags: allowed notifications give off = false, and
  // switching to off = true stores false.
  wire("btn_notification", !NotificationHelper::IsNotificationable(),
       [](bool off) { NotificationHelper::SetNotificationable(!off); });
}

}  // namespace Quindle
