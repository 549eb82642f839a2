// The automatic players. Add one to the play screen's node, and it plays the level by itself.
#pragma once

#include <vector>

#include "framework/helpers/delay_behaviour.h"

namespace Quindle {

class Poker;
class SolitaireBoard;

// The move that both players make. It uses no booster and records nothing to undo by.
class AIPlayerBase : public DelayBehaviour {
 public:
  // Plays the best card, or else draws, or else gives the level up; true only for the last.
  bool UpdateFindPokerLogic();

 protected:
  // Whether the level runs and all that the last move set going has had its effect. A player that
  // did not wait for this would draw past, or give up before, a wild card on its way to the pile.
  bool CanMove();

 private:
  std::vector<Ref<Poker>> UnlockedTopPokers() const;
  bool Draw();
  void StartAndTrack(Routine routine);

  Ref<SolitaireBoard> solitaire_board;
  std::vector<RoutineHandle> reactions;
};

// Moves slowly enough for a person to watch.
class AIPlayerEditor final : public AIPlayerBase {
 private:
  void OnCreated() override { StartRoutine(LoopLogic()); }
  Routine LoopLogic();
};

// Moves as fast as the board allows, and stops when it has given up.
class AIPlayerRunning final : public AIPlayerBase {
 private:
  void OnCreated() override { StartRoutine(LoopLogic()); }
  Routine LoopLogic();
};

}  // namespace Quindle
