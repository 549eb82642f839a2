#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "framework/lumbrix.h"

namespace Engine {
class LineRenderer;
}

namespace Quindle {

class Poker;
class SolitaireBoard;

// Ties board cards together. None can be tapped until all are free, and when one is played the
// others follow it onto the foundation pile, whatever their ranks. It is drawn between the first
// two.
class PokerRope final : public Drawable {
 public:
  void Bind(Fields& fields) override;

  // Ties the cards for the first time, and brings them into the layer of the lowest.
  void StartAdditional(SolitaireBoard& solitaire_board, std::vector<Ref<Poker>> pokers);
  void Tie(std::vector<Ref<Poker>> pokers);

  // Whether its cards may be tapped.
  bool Eatable() const;
  // One of its cards has started for the foundation pile: lifts the others above the board.
  void UpdateLayer();
  // That card has landed: pulls the others after it. Start it on the rope.
  Routine EatPoker(Ref<Poker> poker);

 private:
  void OnUpdate() override;
  // The line is laid as it is drawn, after tweens have moved its ends.
  void Enclose(DrawScope& scope) override;
  Routine Pull(Ref<Poker> companion);
  bool PokerVisable() const;

  Ref<SolitaireBoard> board;
  std::vector<Ref<Poker>> rope_pokers;   // empty once it is spent
  std::vector<Ref<Poker>> shown_pokers;  // the same, but emptied a little later
  Ref<Node> point_1;
  Ref<Node> point_2;
  Ref<LineRenderer> line_renderer;
};

}  // namespace Quindle
