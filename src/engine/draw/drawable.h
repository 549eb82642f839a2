#pragma once

#include "engine/core/component.h"

namespace Engine {

class DrawList;
struct DrawScope;

// A component that takes part in drawing: it draws, or shapes how its subtree is drawn, or both.
//
// Each frame the active tree is walked. On every node the enabled drawables first Enclose the
// scope; then each is queued at the scope's order. The queue is drawn from the
// lowest order up, and equal orders in tree order.
class Drawable : public Component {
 public:
  virtual void Enclose(DrawScope&) {}

  // Must not change the tree, and must not matter to the game: without a screen it is never called.
  virtual void Draw(DrawList&) {}
};

}  // namespace Engine
