/*
 * Builds indexed triangles for common shapes. AddSliced and AddTiled work out matching rectangles
 * in the mesh and in the sprite and pass them to AddQuad, which ends in AddFan, where vertices and
 * indices are appended. Shapes pile up until Clear.
 */
#include "engine/draw/mesh.h"

#include "engine/draw/sprite.h"

namespace Engine {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

// Where the slices of one axis begin and end, in the mesh and in the sprite.
struct Cuts {
  std::array<float, 4> position;
  std::array<float, 4> uv;
};

// With borders 10 and 20 of a 60-pixel sprite at unit 1, an axis from 0 to 100 is cut at 0, 10,
// 80, 100 and the sprite at 0, 1/6, 2/3, 1. On an axis only 15 long `fit` drops to 0.5, the cuts
// become 0, 5, 5, 15, and the middle vanishes.
Cuts CutAxis(float from, float to, float first, float last, float sprite_size, float unit) {
  const float borders = first + last;
  const float fit = borders > 0 ? std::min(unit, (to - from) / borders) : 0;
  return {{from, from + first * fit, to - last * fit, to},
          {0, first / sprite_size, 1 - last / sprite_size, 1}};
}

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Rect& area) { AddQuad(area, kWholeSprite); }

void Mesh::AddQuad(const Rect& area, const Rect& uv) {
  const MeshVertex corners[] = {{area.min, uv.min},
                                {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                                {area.max, uv.max},
                                {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
  AddFan(corners);
}

// Four corners give the triangles 0-1-2 and 0-2-3, and fewer than three give none. The corners
// must not lie in this mesh's own `vertices`, which may move as they grow.
void Mesh::AddFan(std::span<const MeshVertex> corners) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (int i = first + 2; i < std::ssize(vertices); ++i) {
    indices.insert(indices.end(), {first, i - 1, i});
  }
}

void Mesh::AddSliced(const Rect& area, const Sprite& sprite, float unit) {
  if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  const Sprite::Border& border = sprite.border();
  const Cuts x = CutAxis(area.min.x, area.max.x, border.left, border.right, sprite.size().x, unit);
  const Cuts y = CutAxis(area.min.y, area.max.y, border.bottom, border.top, sprite.size().y, unit);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{x.position[column], y.position[row]},
                       {x.position[column + 1], y.position[row + 1]}};
      // A missing border, or a middle squeezed out, leaves a slice without area.
      if (slice.min.x == slice.max.x || slice.min.y == slice.max.y) continue;
      AddQuad(slice, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
    }
  }
}

void Mesh::AddTiled(const Rect& area, Vec2 tile_size) {
  if (tile_size.x <= 0 || tile_size.y <= 0) return;
  const Vec2 tiles = (area.max - area.min) / tile_size;
  for (int row = 0; row < tiles.y; ++row) {
    for (int column = 0; column < tiles.x; ++column) {
      const Vec2 cell(column, row);
      // The last tile may be partial: across 2.5 tiles, column 2 gets a share of 0.5 and shows the
      // left half of the sprite at its usual scale.
      const Vec2 share = glm::min(tiles - cell, Vec2(1));
      AddQuad({area.min + cell * tile_size, area.min + (cell + share) * tile_size},
              {{0, 0}, share});
    }
  }
}

}  // namespace Engine
