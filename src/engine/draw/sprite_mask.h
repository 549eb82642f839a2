#pragma once

#include "engine/core/component.h"
#include "engine/draw/draw_scope.h"
#include "engine/draw/sprite.h"

namespace Engine {

// The window through which `masked` renderers are seen. Its shape is the convex outline of its
// sprite's solid pixels, which suits cards, discs and panels; the sprite itself is not drawn.
class SpriteMask final : public Component {
 public:
  // Of the masks that cover `order`, the one that shares the closest ancestor with `node`.
  static Ref<SpriteMask> Nearest(Node& node, int order);

  void Bind(Fields& fields) override;

  // From now on it covers only these orders, both included.
  void SetSortingRange(int back, int front);
  Polygon WorldShape();

  SpriteRef sprite;
  int back_order = std::numeric_limits<int>::min();
  int front_order = std::numeric_limits<int>::max();

 private:
  SpriteRef outlined;
  Polygon outline;
};

}  // namespace Engine
