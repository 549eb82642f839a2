#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Lists the boosters in a bubble beside the widget that promises them, until the next press.
void ShowRewardBubble(const Node& widget, const std::vector<BoosterConfig>& boosters,
                      Vec2 offset = {});

}  // namespace Quindle
