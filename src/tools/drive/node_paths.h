#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace Drive {

// The first active node that fits a path, or null. A path leads from the top screen or, after a
// slash, from the root. "row[2]" is the third active child named "row", and "**" stands for any
// number of steps.
Engine::Ref<Engine::Node> TryFindNode(std::string_view path);
// As above, but throws Failure when there is none.
Engine::Node& FindNode(std::string_view path);

// The middle of a node's rectangle, in world units.
Engine::Vec2 CenterOf(const Engine::Node& node);

}  // namespace Drive
