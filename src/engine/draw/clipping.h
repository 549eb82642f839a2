#pragma once

#include <span>

#include "engine/draw/draw_scope.h"
#include "engine/draw/mesh.h"

// Masks are geometry: what lies outside a convex shape is cut off before it is drawn. That works
// at any angle and on any device, and never splits a batch.
namespace Engine::Clipping {

bool Contains(const Polygon& shape, std::span<const MeshVertex> vertices);

// Cuts a convex piece down to its part inside `shape`.
void Cut(std::vector<MeshVertex>& piece, const Polygon& shape);

Polygon ConvexHull(std::vector<Vec2> points);

}  // namespace Engine::Clipping
