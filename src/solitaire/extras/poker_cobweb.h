#pragma once

#include "solitaire/extras/poker_extra.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quindle {

// The first tap that would play its card costs the foundation pile's top card instead, which cuts
// the web and flies away.
class PokerCobweb final : public PokerExtra {
 public:
  void Bind(Fields& fields) override;
  bool Eatable() const override { return true; }
  bool Attack() override;
  void Undo() override;

 private:
  void Fling(Poker& caught) const;
  void Tear();

  Ref<SpriteRenderer> web;
};

}  // namespace Quindle
