#pragma once

#include "solitaire/solitaire_board.h"

namespace Quindle {

// Scrolls a board that is wider than the screen. A window starts at the leftmost card that is left,
// and whatever lies beyond it is locked.
class HorizontalMovingBoard final : public Component, public ICardLock {
 public:
  // Whether a level with this card needs one.
  static bool IsNeededFor(const CardConfig& card);

  void StartMovingBoard(SolitaireBoard& board);
  // The deal: the whole board comes in from the right.
  Tween SlideIn();
  // Follows a change of the cards on the board.
  void MovingBoard();
  // Whether the board has yet to get to where its cards need it.
  bool IsScrolling() const;
  void LevelOver();

  bool Locks(const Poker& poker) const override;
  bool Locks(const BoardLock& lock) const override;

 private:
  float LeftmostX() const;
  float TargetX() const;
  bool IsLocking() const;
  void PlaySound();

  Ref<SolitaireBoard> solitaire_board;
  float local_position_max = 0;       // the x of the level's rightmost card
  float planned_x = 0;                // where the board is, or is on its way to
  Ref<Node> horizontal_moving_start;  // arrows that tell of cards beyond the window
  Ref<Node> horizontal_moving_end;    // a flag behind the last card
  Tween sound_pause;
};

}  // namespace Quindle
