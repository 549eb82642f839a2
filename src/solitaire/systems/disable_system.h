#pragma once

#include "framework/effects/motion.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Four countdowns that hold the player back while cards are moving: from drawing, from tapping the
// board, from undoing, and from seeing the level end. A shorter block never cuts a longer one
// short. A hold, and a block of drawing or of the board, is a `Motion` for as long as it lasts.
class DisableSystem final : public Component {
 public:
  // Blocks all four for as long as it exists: for a chain of events whose length is not known.
  // Keep it in the routine that plays the chain, so that it ends with the routine's host. `what`
  // names the chain, as the log and the soaks do.
  using Hold = std::shared_ptr<const void>;
  [[nodiscard]] Hold HoldAll(std::string_view what = "a hold on the board") const;
  // Lets go of every hold taken so far: a level that is being left keeps nobody waiting for what
  // is still moving on it.
  void ReleaseHolds() { holds = std::make_shared<char>(); }

  // All but the level's end.
  void Disable(float duration);
  void DisableHand(float duration) { Block(disable_hand_duration, duration); }
  void DisableDesk(float duration) { Block(disable_desk_duration, duration); }
  void DisableUndo(float duration) { Raise(disable_undo_duration, duration); }
  void DisableOver(float duration) { Raise(disable_over_duration, duration); }

  bool AvailableHand() const { return IsOff(disable_hand_duration); }
  bool AvailableDesk() const { return IsOff(disable_desk_duration); }
  bool AvailableUndo() const { return IsOff(disable_undo_duration); }
  bool AvailableOver() const { return IsOff(disable_over_duration); }

 private:
  static void Raise(float& timer, float duration) { timer = std::max(timer, duration); }
  void Block(float& timer, float duration);
  bool IsOff(float timer) const { return timer <= 0 && holds.use_count() == 1; }
  void OnUpdate() override;

  Hold holds = std::make_shared<char>();
  float disable_hand_duration = 0;
  float disable_desk_duration = 0;
  float disable_undo_duration = 0;
  float disable_over_duration = 0;
  Motion::Token blocking;  // while drawing or the board is blocked
};

}  // namespace Quindle
