#include "solitaire/pokers/key_poker.h"

#include "engine/core/component_registry.h"
#include "solitaire/pokers/lock_poker.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

REGISTER_COMPONENT(KeyPoker);

// The answer is false even when it acts: nothing else on the board takes this for a move.
bool KeyPoker::Attack() {
  if (const auto lock = FirstOfKind<LockPoker>(solitaire_board->top_desk_pokers)) {
    lock->AttackFly(*this);
  }
  return false;
}

}  // namespace Quindle
