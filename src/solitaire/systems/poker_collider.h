#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;

// Ties a hit box to its card. The box stays at the card's level position wherever the card flies.
class PokerCollider final : public Component {
 public:
  void StartCollider(Poker& poker);

  Ref<Poker> link_poker;
  int sorting_order = 0;  // the card's at the deal; taps prefer the higher
  Vec2 half_extents{0};
};

}  // namespace Quindle
