#pragma once

#include <vector>

#include "solitaire/extras/card_thief.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quindle {

// Knocks the next card off the draw pile whenever its count runs out, and then counts again. It
// flickers faster the nearer it is to striking.
class PokerLightningball final : public CardThief {
 public:
  void Bind(Fields& fields) override;

 private:
  void OnCreated() override;
  void SetCount(int count) override;
  Routine Strike() override;
  void ShowBolt(Vec3 target) const;
  Tween KnockAway(Poker& stolen) const;
  void RestartFlicker();

  std::vector<Ref<SpriteRenderer>> sprite_renderers;  // streaks that drift across the ball
  // Flashes. Those under one parent blink together.
  std::vector<Ref<SpriteRenderer>> lightning_sprite_renderers;
};

}  // namespace Quindle
