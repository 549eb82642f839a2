#pragma once

#include <optional>

#include "farm/boosters/booster_config.h"
#include "flow/play/booster_prices.h"
#include "framework/lumbrix.h"

namespace Quindle {

class SolitaireBoard;

// The play screen's undo, wild card and more-cards buttons: what they cost and do, and when they
// are in sight. The give-up button comes and goes with the more-cards button.
class PlayBoosters final : public Component {
 public:
  void Bind(Fields& fields) override;

  void StartBoosters(SolitaireBoard& solitaire_board);
  void OfferFreeUndo();

 private:
  // A button that waits below the screen until it is of use.
  struct SlidingButton {
    void Park(bool available);
    void Slide(bool in);

    Ref<Node> node;
    float designed_y = 0;
    bool shown = false;
    Tween slide;
  };

  // What was spent: the booster itself or else coins, and none of it during its free period.
  static std::optional<BoosterConfig> Pay(const char* booster, int price);

  void OnUndo();
  void OnMoreCards();
  void OnWild();
  void FlyWildCard();
  void OnUndoStackChanged();
  void OnDrawPileChanged(bool hand_empty);
  void ShowPrices();
  bool IsRunning() const;

  Ref<SolitaireBoard> board;
  SlidingButton undo_btn;
  SlidingButton step_btn;
  SlidingButton give_up_btn;
  Ref<Node> wild_btn;
  BoosterPrices prices;
  bool undo_tutorial_running = false;  // the next undo is free
};

}  // namespace Quindle
