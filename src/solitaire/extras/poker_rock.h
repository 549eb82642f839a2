#pragma once

#include <vector>

#include "solitaire/extras/poker_extra.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quindle {

// Stones that keep their card from being tapped. Every play knocks one off; draws do nothing. With
// a count above the five stones there are, the first knocks only shake them.
class PokerRock final : public PokerExtra {
 public:
  Routine UpdateIndex(int count) override;
  bool Eatable() const override { return number_step <= 0; }
  Routine EatPoker() override;

 private:
  struct RockConfig {
    Ref<SpriteRenderer> piece;
    Vec3 start_position;
  };

  void OnCreated() override;
  void Drop(const Sequence& knock, SpriteRenderer& piece);

  std::vector<RockConfig> rock_configs;  // the last falls first
};

}  // namespace Quindle
