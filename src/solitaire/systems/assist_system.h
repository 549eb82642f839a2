#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;
class SolitaireBoard;

using PokerOrvelEvent = Event<Poker&>;

// Tells the play screen when the player is stuck, and the tutorial when a board card turns up.
class AssistSystem {
 public:
  explicit AssistSystem(SolitaireBoard& board);

  // Whether there are top cards and none of them matches the foundation pile.
  bool WildAssist() const;
  // A card was played, and all has reacted to it.
  void EatPoker() const;
  void StartDeskVisable(Poker& poker) const { poker_desk_visable_orvel_event.Invoke(poker); }

  Event<> wild_event;  // stuck, one card short of a streak
  Event<> hand_event;  // stuck, with nothing to draw
  PokerOrvelEvent poker_desk_visable_orvel_event;

 private:
  Ref<SolitaireBoard> solitaire_board;
};

}  // namespace Quindle
