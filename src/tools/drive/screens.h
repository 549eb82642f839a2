#pragma once

#include <vector>

#include "engine/core/node.h"

namespace Drive {

// The top nodes of the open screens, bottom first; each is named after its template.
std::vector<Engine::Ref<Engine::Node>> OpenScreens();

// The uppermost of them, or the root of the tree when none is open.
Engine::Node& TopScreen();

// Counts `node` as a screen, above all of the game's own.
void TreatAsScreen(const Engine::Ref<Engine::Node>& node);

}  // namespace Drive
