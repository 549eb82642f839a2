#pragma once

#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;

// The foundation pile: the cards drawn and played so far. Board cards are matched against its top
// card. Only the uppermost few are shown.
class RightHandSystem final : public Component {
 public:
  // Whether the card may be played now; never on an empty pile.
  bool EatingPoker(const Poker& poker) const;
  bool ShowsWild() const;
  bool IsEmpty() const { return hand_pokers.empty(); }
  Ref<Poker> LastPoker() const { return IsEmpty() ? nullptr : hand_pokers.back(); }

  // Makes it the top card. It keeps its place in the world; the caller flies it in.
  void EatPoker(Poker& poker);
  void FlyPoker(Poker& poker) { EatPoker(poker); }
  // A card that flew in over the screen takes its place among the others.
  void Landed(Poker& poker);
  // Takes the top card off; null when there is none.
  Ref<Poker> PopPoker();
  void UpdateLayer();

  std::vector<Ref<Poker>> hand_pokers;  // the top card last
};

}  // namespace Quindle
