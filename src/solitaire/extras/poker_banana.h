#pragma once

#include "solitaire/extras/poker_extra.h"

namespace Quindle {

// Food for the groundhog card with the same identifier, handed over when its card is played.
class PokerBanana final : public PokerExtra {
 public:
  bool Eatable() const override { return true; }
  bool Attack() override;
  // Without its groundhog on the board, it stays on its card.
  void Eating() override;
  void Undo() override;

  // Lies still at the origin of whatever it hangs on.
  void Rest(int sorting_order);
};

}  // namespace Quindle
