#pragma once

#include "solitaire/pokers/acting_poker.h"

namespace Quindle {

// Uncovered or drawn, it leaves at once and launches the sheep that sweeps the board.
class RocketPoker final : public ActingPoker {
 public:
  Routine StartDeskVisable() override;
  void StartHandVisable() override;

 private:
  Routine WindmillRunning();
  Sequence PlayLaunch();
};

}  // namespace Quindle
