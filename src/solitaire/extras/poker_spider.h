#pragma once

#include <vector>

#include "solitaire/extras/card_thief.h"

namespace Engine {
class ClipPlayer;
class LineRenderer;
}  // namespace Engine

namespace Quindle {

// Strikes once: it climbs off its card, drops onto the draw pile and carries the next three cards
// away.
class PokerSpider final : public CardThief {
 public:
  void Bind(Fields& fields) override;
  Routine StartDeskVisable() override;
  void Undo() override { Rest(); }

 private:
  void OnCreated() override;
  Routine Strike() override;
  void ClimbAway(const Sequence& raid);
  void CarryOff(const Sequence& raid, const std::vector<Ref<Poker>>& loot);
  void Vanish(const std::vector<Ref<Poker>>& loot);
  // Puts the body back on the card as it was at first.
  void Rest();

  Ref<Node> body;
  Ref<Node> label_canvas;
  Ref<ClipPlayer> animation;
  Ref<LineRenderer> thread;
  Vec3 rest_position{0};
};

}  // namespace Quindle
