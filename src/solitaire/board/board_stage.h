#pragma once

#include "engine/draw/drawable.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Keeps whatever lies on the board beyond the part of the view that every window shows out of
// sight. Layouts are made for that part, so a wider or taller window must not show more of a board
// than a 16:9 one does: neither the cards that a wide board holds out of reach, nor the next part
// of a tall one. What rests near the edge shows as much of itself as a 16:9 window would, by its
// own bounds. A card in flight to a place in sight is not faded: the piles and the dealer lie
// beyond that part in a tall window.
class BoardStage final : public Component {
 public:
  // How clear of sight a card at this world point is: 0 wholly out, 1 in.
  static float Presence(Vec2 point);
  // The same for a box of the world.
  static float Presence(const Rect& box);

 private:
  void OnUpdate() override;
  float PresenceOf(const Node& thing) const;
};

// The board's own fade of one thing on it, kept apart from the fades that the thing makes itself.
class StageFade final : public Drawable {
 public:
  void Enclose(DrawScope& scope) override;

  float alpha = 1;
};

}  // namespace Quindle
