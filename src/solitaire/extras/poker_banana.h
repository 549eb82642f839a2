#pragma once

#include "solitaire/extras/poker_extra.h"

namespace Quindle {

// Food for the groundhog card with the same identifier, handed over when its card is played.
class PokerBanana final : public PokerExtra {
 public:
  bool Eatable() const override { return true; }
  bool Attack() override;
  void Undo() override;
};

}  // namespace Quindle
