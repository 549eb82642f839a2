#pragma once

#include <string>

#include "engine/physics/turned_box.h"
#include "framework/lumbrix.h"

namespace Quindle {

class LeftHandSystem;
class Poker;

// Something that a lesson step asks the player to play or to look at, which its dialog must leave
// in sight. It is a box in the space of a node, so that it moves with the board or the screen.
struct TutorialSubject {
  // At its place on the board, where an undo may still be flying it.
  static TutorialSubject Card(const Poker& poker);
  // The card that the next draw takes.
  static TutorialSubject DrawPile(LeftHandSystem& pile);
  // A node's own rectangle.
  static TutorialSubject Rectangle(Node& node);

  // Empty once its node is gone.
  std::optional<TurnedBox> WorldBox() const;

  std::string name;  // tells the player's eye where to look, in a report
  Ref<Node> space;
  Vec2 center{0};
  Vec2 half_extents{0};
  float angle = 0;
};

}  // namespace Quindle
