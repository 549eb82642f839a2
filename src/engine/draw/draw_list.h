#pragma once

#include <vector>

#include "engine/draw/affine.h"
#include "engine/draw/draw_scope.h"
#include "engine/draw/drawn_pieces.h"
#include "engine/draw/mesh.h"
#include "platform/graphics.h"

namespace Engine {

Platform::Rgba ToRgba(Color color);

// How a mesh is filled. Without a sprite it shows its vertex colours alone.
struct Paint {
  const Sprite* sprite = nullptr;
  Color color{1, 1, 1, 1};
  bool gray = false;
  bool additive = false;
  bool tiled = false;  // copies of the sprite meet, so its edges must not be softened
};

// Takes meshes from back to front and sends them to the graphics device, joining neighbours that
// share a texture into one call. It applies the tint and the clip of the scope being drawn, drops
// what is out of sight, and picks the copy of each sprite that suits its size on screen.
class DrawList {
 public:
  // Shows the world's `view` on a surface of `size` pixels.
  DrawList(Platform::Graphics& graphics, const Rect& view, Vec2 size);

  void Add(const Mesh& mesh, const Affine& to_world, const Paint& paint);
  // The same with a texture that the caller keeps, in place of the paint's sprite.
  void Add(const Mesh& mesh, const Affine& to_world, const Paint& paint,
           const Platform::Texture& texture);

  // An empty mesh to build in, which spares an allocation. Good until the next call.
  Mesh& Scratch();

  // From the world to pixels counted from the top left.
  const Affine& to_pixels() const { return world_to_pixels; }

  void SetScope(const DrawScope& scope);
  void Flush();

  // Notes each mesh that shows, as drawn by `drawer`, when `pieces` is set.
  void Record(DrawnPieces* into, const Node* drawer) {
    pieces = into;
    this->drawer = drawer;
  }

 private:
  bool Place(const Mesh& mesh, const Affine& to_world, const Paint& paint);
  void Submit(std::span<const int> triangles, const Platform::Texture* texture,
              Platform::Blend blend);
  void Append(std::span<const MeshVertex> corners);
  // The box around the clip.
  Vec2 ClipLow() const;
  Vec2 ClipHigh() const;

  Platform::Graphics& graphics;
  Vec2 size;
  Affine world_to_pixels;

  Color tint{1, 1, 1, 1};
  std::optional<Polygon> clip;  // in pixels

  DrawnPieces* pieces = nullptr;
  const Node* drawer = nullptr;

  Mesh scratch;
  std::vector<MeshVertex> placed;  // the mesh being added, in pixels and tinted

  const Platform::Texture* batch_texture = nullptr;
  Platform::Blend batch_blend = Platform::Blend::kAlpha;
  std::vector<Platform::Vertex> batch_vertices;
  std::vector<int> batch_indices;
};

}  // namespace Engine
