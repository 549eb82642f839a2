#include "solitaire/systems/disable_system.h"

#include "engine/core/game_time.h"

namespace Quindle {

void DisableSystem::Disable(float duration) {
  DisableHand(duration);
  DisableDesk(duration);
  DisableUndo(duration);
}

void DisableSystem::OnUpdate() {
  const float elapsed = Time::Delta();
  for (float* timer : {&disable_hand_duration, &disable_desk_duration, &disable_undo_duration,
                       &disable_over_duration}) {
    *timer = std::max(*timer - elapsed, 0.f);
  }
}

}  // namespace Quindle
