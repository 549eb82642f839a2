#pragma once

#include "solitaire/extras/countdown_extra.h"

namespace Engine {
class ClipPlayer;
}

namespace Quindle {

// Blocks the ladybug card it sits on. A play takes one off its count and a draw two; when that runs
// out it hops to another ladybug card. Once only one of those is left it flies off, and pays.
class PokerLadybug final : public CountdownExtra {
 public:
  void Bind(Fields& fields) override;
  Routine NextPoker() override { return Step(2); }
  Routine EatPoker() override { return Step(1); }
  void UpdatePoker() override;
  void Undo() override;

  // Belongs to that card from now on, and flies there.
  void MoveTo(Poker& card);

 private:
  void OnStart() override;
  Routine Step(int steps);
  Routine Depart();
  bool HasOneCardLeft() const;
  Ref<Poker> PickNextCard() const;
  // The coins it has paid; none on a dice level.
  std::optional<int> Pay();

  // To a place on the board, in place of any flight that it is on.
  Sequence LadybugFly(Vec3 place, int order);
  void FlyToCard(int order);
  void Perch();

  Ref<ClipPlayer> skeletonAnimation;
  float _ladaybug_hide_pos_x = 13;  // it comes from this far to the right, and leaves to the left
};

}  // namespace Quindle
