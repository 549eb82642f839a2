#pragma once

#include "solitaire/pokers/acting_poker.h"

namespace Quindle {

// A prize in coins, which the deal slips under one of the board's cards. Uncovered, it pays and
// leaves for good: undo takes back neither the card nor the coins. Its number is the prize.
class JackpotPoker final : public ActingPoker {
 public:
  // Creates the level's jackpot card, shows it to the player and sends it to its place.
  static Routine Deal(Ref<SolitaireBoard> board);

  Routine StartDeskVisable() override;
  Vec3 BackgroundRotation() const override { return FrontRotation(); }

 private:
  void OnDisable() override;

  Routine Introduce();
  void FlyToPlace();
  Routine StartRandomPokers(int remain_number);
  Routine ShowBanner(int prize);

  Ref<Node> banner;  // lies outside the play screen, so it does not go with that
  bool explained = false;
};

}  // namespace Quindle
