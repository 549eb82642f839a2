#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// Makes "btn_sound", "btn_music" and "btn_notification" below the node show and change the player's
// settings. A switch in its default state is off.
void WireSettingSwitches(const Ref<Node>& parent);

}  // namespace Quindle
