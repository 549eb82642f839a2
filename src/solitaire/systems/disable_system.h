#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// Four countdowns that hold the player back while cards are moving: from drawing, from tapping the
// board, from undoing, and from seeing the level end. A shorter block never cuts a longer one
// short.
class DisableSystem final : public Component {
 public:
  // All but the level's end.
  void Disable(float duration);
  void DisableHand(float duration) { Raise(disable_hand_duration, duration); }
  void DisableDesk(float duration) { Raise(disable_desk_duration, duration); }
  void DisableUndo(float duration) { Raise(disable_undo_duration, duration); }
  void DisableOver(float duration) { Raise(disable_over_duration, duration); }

  bool AvailableHand() const { return disable_hand_duration <= 0; }
  bool AvailableDesk() const { return disable_desk_duration <= 0; }
  bool AvailableUndo() const { return disable_undo_duration <= 0; }
  bool AvailableOver() const { return disable_over_duration <= 0; }

 private:
  static void Raise(float& timer, float duration) { timer = std::max(timer, duration); }
  void OnUpdate() override;

  float disable_hand_duration = 0;
  float disable_desk_duration = 0;
  float disable_undo_duration = 0;
  float disable_over_duration = 0;
};

}  // namespace Quindle
