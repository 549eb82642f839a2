#pragma once

#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

class BoardLock;
class Poker;
class SolitaireBoard;

// What a rocket card launches: a sheep that runs across the screen and knocks off the top cards it
// passes, which count for the streak and pay no coins. Then the board's locks break. It destroys
// its node when the run is over.
class WindmillBooster final : public Component {
 public:
  void StartLogic(SolitaireBoard& solitaire_board);

 private:
  Routine LoopLogic();
  Ref<Node> StartSheep();
  bool CanSweep(const Ref<Poker>& poker) const;
  Routine SweepPassed(std::vector<Ref<Poker>> selected);
  void DestoryPoker(Poker& desk_poker);
  Routine BreakLock(Ref<BoardLock> lock);

  Ref<SolitaireBoard> board;
  Ref<Node> sheep;
  Tween sheep_run;
  float duration = 0;  // roughly how long the run has taken
};

}  // namespace Quindle
