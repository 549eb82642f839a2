#pragma once

#include <array>

#include "solitaire/pokers/poker.h"

namespace Engine {
class ClipPlayer;
}

namespace Quindle {

class PokerBanana;

// Never played. It collects the bananas that share its identifier as their cards are taken, and
// pays and leaves after the last.
class GroundhogPoker final : public Poker {
 public:
  // Shares the level's reward among the board's groundhogs.
  static void StartAll(const SolitaireBoard& board);
  // `coins` is the reward for each unit of bet.
  void StartGroundhogPoker(int coins);

  // Counts its bananas.
  void Initialized() override;
  Routine StartDeskVisable() override;
  void Undo() override;

  // For a banana that still lies on its card.
  void EatBanana(PokerBanana& banana_extra);

  int step_number = 0;  // bananas still to come

 private:
  void FlyIn(PokerBanana& banana);
  void Leave();
  void Pay();

  Ref<ClipPlayer> skeletonAnimation;
  std::array<Ref<Node>, 3> banana_transforms;
  int booster_coins = 0;
};

}  // namespace Quindle
