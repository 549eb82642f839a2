#pragma once

#include "engine/draw/drawable.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Keeps whatever lies on the board beyond the part of the view that every window shows out of
// sight. Layouts are made for that part, so a wider or taller window must not show more of a board
// than a 16:9 one does: neither the cards that a wide board holds out of reach, nor the next part
// of a tall one. What comes near the edge fades, and is gone once a 16:9 window would not show it.
class BoardStage final : public Component {
 public:
  // How clear of sight a thing at this world point, of a card's size, is: 0 wholly out, 1 in.
  static float Presence(Vec2 point);

 private:
  void OnUpdate() override;
};

// The board's own fade of one thing on it, kept apart from the fades that the thing makes itself.
class StageFade final : public Drawable {
 public:
  void Enclose(DrawScope& scope) override;

  float alpha = 1;
};

}  // namespace Quindle
