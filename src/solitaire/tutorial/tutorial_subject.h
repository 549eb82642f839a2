#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/turned_box.h"
#include "framework/lumbrix.h"

namespace Quindle {

class LeftHandSystem;
class Poker;
class SolitaireBoard;

// Something that a lesson step asks the player to play or to look at, which its dialog must leave
// in sight. It is a box in the space of a node, so that it moves with the board or the screen.
struct TutorialSubject {
  // At its place on the board, where an undo may still be flying it. A card is read by its corners,
  // where its rank and suit stand: the rest may lie under a marker or a bubble's tail.
  static TutorialSubject Card(const Poker& poker);
  // All of a card that is drawn, part by part: its sides and what it carries, such as a coin that
  // sticks out past its edge. A step that names a card is about all of it. Empty for a card out of
  // play.
  static std::vector<TutorialSubject> Drawn(const Poker& poker);
  // The card that the next draw takes.
  static TutorialSubject DrawPile(LeftHandSystem& pile);
  // The corners of the card that the board's cards are matched against. Empty without one.
  static std::optional<TutorialSubject> PileTop(const SolitaireBoard& board);
  // The counters along the top of a level that are in sight.
  static std::vector<TutorialSubject> Counters(const SolitaireBoard& board);
  // A node's own rectangle.
  static TutorialSubject Rectangle(Node& node);

  // Empty once its node is gone.
  std::optional<TurnedBox> WorldBox() const;
  // As large as it swells from its resting size, whatever its size now.
  std::optional<TurnedBox> LargestWorldBox() const;

  std::string name;  // tells the player's eye where to look, in a report
  Ref<Node> space;
  Vec2 center{0};
  Vec2 half_extents{0};
  float angle = 0;
  // How far it grows past its resting size about its node's pivot, as a counter bumps when coins
  // land on it. A subject that swells is kept clear of at that size even while it pops in.
  float swell = 1;
};

// What a guide's dialog or message shows, part by part, with all the room that each takes at rest
// and at the largest it grows to as it pops in; or the sprites of a marker on the board, such as a
// pointing hand.
std::vector<TutorialSubject> SeenParts(const Node& shown);
// Whether a part of what `shown` shows lies over one of the subjects, as large as each swells.
bool CoversAny(const Node& shown, const std::vector<TutorialSubject>& subjects);

}  // namespace Quindle
