#pragma once

#include "solitaire/pokers/poker.h"

namespace Quindle {

// The base of the kinds that are never played: once uncovered, such a card puts on a show in the
// middle of the screen and leaves by itself.
class ActingPoker : public Poker {
 public:
  void Initialized() override { dealt_face_up = card_config.front; }
  bool ActsWhenUncovered() const override { return true; }
  void Undo() override;

  // One that its level marks face up is never uncovered, and so never acts.
  bool LeavesByItself() const { return !dealt_face_up; }

 protected:
  // From now on it stays where it is when the board scrolls.
  void LiftOffBoard();
  // Lifts it off the board and starts it for the middle of the screen.
  Sequence TakeStage(float scale);
  // Hides it, ready to be brought back.
  void LeaveStage();

  static constexpr float kEntranceTime = 0.5f;
  static constexpr float kExitTime = 0.25f;

 private:
  bool dealt_face_up = false;
};

}  // namespace Quindle
