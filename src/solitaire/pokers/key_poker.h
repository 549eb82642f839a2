#pragma once

#include "solitaire/pokers/poker.h"

namespace Quindle {

// Never played. Tapped while a lock card is a top card too, it opens that lock, and both leave.
class KeyPoker final : public Poker {
 public:
  bool Attack() override;
};

}  // namespace Quindle
