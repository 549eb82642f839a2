#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Sprite;

// `uv` is a place in the sprite: (0, 0) at its bottom left, (1, 1) at its top right.
struct MeshVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

// Triangles in a node's own space.
struct Mesh {
  void Clear();

  // Adds four vertices: bottom left, top left, top right, bottom right.
  void AddQuad(const Rect& area);
  void AddQuad(const Rect& area, const Rect& uv);
  // A convex shape, corner by corner.
  void AddFan(std::span<const MeshVertex> corners);
  // The sprite's border keeps its size, at `unit` mesh units to the sprite's pixel, and the middle
  // stretches. In an area too small for it the border shrinks.
  void AddSliced(const Rect& area, const Sprite& sprite, float unit = 1);
  // Repeats the whole sprite from the bottom left, cutting the last row and column.
  void AddTiled(const Rect& area, Vec2 tile_size);

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // three to a triangle, wound either way
};

}  // namespace Engine
