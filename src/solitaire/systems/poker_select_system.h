#pragma once

#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "framework/lumbrix.h"

namespace Quindle {

class PokerCollider;
class SolitaireBoard;

using PokerSelectEvent = Event<const std::vector<Ref<PokerCollider>>&>;

// An invisible sheet behind the play screen's buttons that turns a press into the cards under it.
// Being part of the screen's canvas, it hears nothing while the screen is locked.
class PokerSelectSystem final : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  // The hit boxes under a point of the world, the uppermost card's first.
  std::vector<Ref<PokerCollider>> CollidersAt(Vec2 point) const;

  PokerSelectEvent OnSelect;  // never with an empty list
  Ref<SolitaireBoard> solitaire_board;
};

}  // namespace Quindle
