#pragma once

#include "solitaire/pokers/poker.h"

namespace Engine {
class ClipPlayer;
}

namespace Quindle {

class KeyPoker;

// A padlock that only a key card opens; a tap on either will do.
class LockPoker final : public Poker {
 public:
  void Initialized() override;
  bool Attack() override;
  void Undo() override { Initialized(); }

  // Takes both off the board, unless one has left already, and flies the key into the lock.
  void AttackFly(KeyPoker& key_poker);

 private:
  Sequence PlayOpening(KeyPoker& key_poker);

  Ref<ClipPlayer> skeleton_animation;
};

}  // namespace Quindle
