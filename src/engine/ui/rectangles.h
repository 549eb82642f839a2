#pragma once

// Questions about where a node's rectangle is.

#include <array>

#include "engine/core/math.h"

namespace Engine {

class Node;

// False for a rectangle that is empty, scaled to nothing or seen edge on.
bool RectContains(const Node& node, Vec2 world_point);

// Bottom left, top left, top right, bottom right.
std::array<Vec3, 4> WorldCorners(const Node& node);
Vec3 WorldCenter(const Node& node);

// The upright box around the node's rectangle, in the local space of `space`.
Rect BoundsIn(const Node& node, const Node& space);

}  // namespace Engine
