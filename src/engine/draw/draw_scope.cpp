/*
 * Narrows the clip by cutting each new shape down to its part inside the clip so far. Copies of a
 * scope share one polygon, so the result is a new one and scopes higher up keep theirs.
 */
#include "engine/draw/draw_scope.h"

#include "engine/draw/clipping.h"

namespace Engine {

void DrawScope::ClipTo(const Rect& area, const Affine& to_world) {
  ClipTo({to_world(area.min), to_world({area.max.x, area.min.y}), to_world(area.max),
          to_world({area.min.x, area.max.y})});
}

void DrawScope::ClipTo(Polygon shape) {
  if (clip) {
    std::vector<MeshVertex> piece;
    for (const Vec2 corner : shape) piece.push_back({corner});
    Clipping::Cut(piece, *clip);
    // Corners that all but coincide would make an edge pointing anywhere.
    constexpr float kShortestEdge = 1e-4f;
    // Shapes that do not meet leave an empty polygon rather than null, and DrawList then shows
    // nothing.
    shape.clear();
    for (size_t i = 0; i < piece.size(); ++i) {
      const Vec2 next = piece[(i + 1) % piece.size()].position;
      if (glm::distance(piece[i].position, next) > kShortestEdge) shape.push_back(next);
    }
  }
  clip = std::make_shared<const Polygon>(std::move(shape));
}

}  // namespace Engine
