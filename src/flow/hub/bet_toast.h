#pragma once

#include <string>

#include "framework/scenes/base_scene.h"

namespace Quindle {

// Slides a band with the new bet across the screen, in place of the previous one if that is still
// there. The toast destroys itself.
Ref<Node> ShowBetToast(BaseScene& scene, const std::string& message, const Ref<Node>& previous);

}  // namespace Quindle
