#pragma once

#include <span>
#include <vector>

#include "platform/graphics.h"

namespace Platform {

// The same picture as a plain list of triangles, none with a side longer than `longest_side`.
std::vector<Vertex> SplitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                   float longest_side);

}  // namespace Platform
