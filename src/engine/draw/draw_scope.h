#pragma once

#include <memory>
#include <vector>

#include "engine/draw/affine.h"

namespace Engine {

// The corners of a convex shape, in order.
using Polygon = std::vector<Vec2>;

// What a node hands down to everything drawn on it and below it.
struct DrawScope {
  // Narrows the clip to a rectangle of a node's own space, or to a shape in the world.
  void ClipTo(const Rect& area, const Affine& to_world);
  void ClipTo(Polygon shape);

  int order = 0;                        // for whatever has no order of its own; a canvas sets it
  Color tint{1, 1, 1, 1};               // multiplied in; a canvas group scales its alpha
  bool hidden = false;                  // once set, nothing here or below is drawn
  std::shared_ptr<const Polygon> clip;  // in the world; null lets everything through
};

}  // namespace Engine
