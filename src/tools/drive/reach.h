// What a player's finger can get at.
#pragma once

#include "engine/core/node.h"

namespace Drive {

// In world units.
Engine::Rect VisibleArea();
// Whether a tap on its centre would hit it.
bool IsReachable(const Engine::Node& node);

}  // namespace Drive
