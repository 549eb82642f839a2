#pragma once

#include "engine/draw/renderer.h"

namespace Engine {

// A band through a list of points: a rope, a thread, a path. A sprite runs along it from left to
// right, and should have clear rows at its top and bottom so that the band's edges are smooth.
class LineRenderer final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;

  // Lengthens the list when it has no such point yet.
  void SetPoint(size_t index, Point point);

  std::vector<Vec3> points;
  float width = 0.1f;
  bool world_space = false;  // else the points and the width are in the node's own space
  SpriteRef sprite;
  bool tiled = false;  // repeats the sprite in its own proportions instead of stretching it
};

}  // namespace Engine
