#pragma once

#include <string_view>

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
  // Marks the offer due, and makes it once the cards have come to rest.
  void OfferOnceStill(bool& due);
  Routine OfferWhenStill();
  void OfferMoreCards();
  void WithdrawMoreCardsTip();
  void OfferWildCard();
  // `lesson` names the tip among the lessons heard.
  bool CanExplain(const Button& button, std::string_view lesson) const;
  void Explain(const Ref<Button>& button, std::string_view lesson, const char* text_key);

  Ref<SolitaireBoard> board;
  Ref<Button> step_btn;
  Ref<Button> wild_btn;
  Ref<TutorialOverlay> more_cards_tip;
  RoutineHandle still_wait;
  bool wild_card_due = false;
  bool more_cards_due = false;
};

}  // namespace Quindle
