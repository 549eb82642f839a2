#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class Button;
}

namespace Quindle {

class SolitaireBoard;
class TutorialOverlay;

// Points a player who is stuck to the wild card and more-cards buttons. Each is explained once in a
// player's life, by a tip that only a tap on the button ends, so never while it is out of reach.
class BoosterTips final : public Component {
 public:
  void Bind(Fields& fields) override;

  void StartTips(SolitaireBoard& solitaire_board);

 private:
  // Once the cards have come to rest.
  void OfferWildCardOnceStill();
  void OfferMoreCardsOnceStill();
  void OfferMoreCards();
  void WithdrawMoreCardsTip();
  void OfferWildCard();
  // `flag` is the statistics flag that remembers the tip.
  bool CanExplain(const Button& button, const char* flag) const;
  void Explain(const Ref<Button>& button, const char* flag, const char* text_key);

  Ref<SolitaireBoard> board;
  Ref<Button> step_btn;
  Ref<Button> wild_btn;
  Ref<TutorialOverlay> more_cards_tip;
};

}  // namespace Quindle
