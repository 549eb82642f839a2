#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// An empty popup, which keeps the player off the screens below while something else is going on.
class DefaultScene final : public BaseScene {};

}  // namespace Quindle
