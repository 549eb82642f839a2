#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/scenes/base_scene.h"

namespace Engine {
class Text;
}

namespace Quindle {

struct SolitaireResult;
struct SolitaireStart;

// The popup after a won level. It takes over the panel that the board made, counts up what the
// level earned, and waits for the player.
class LevelCompletedScene final : public BaseScene {
 public:
  // An empty one, over the default layer.
  static Ref<LevelCompletedScene> Open();

  // Grants the winnings at once, without saving, and calls back when the player leaves.
  void StartResult(const SolitaireStart& solitaire_start, const SolitaireResult& solitaire_result,
                   Action callback);

 private:
  void TakePanel(const Ref<Node>& board_panel);
  void PreparePanel();
  Routine Present();
  void CountRows();
  void BindButtons();
  // Adds the coins that a watched video earns, counts them up and leaves.
  Routine PayVideoBonus();
  void Leave();

  std::vector<BoosterConfig> rows;
  int play_bet = 1;
  Action on_leave;  // empty once the player has chosen
  Ref<Node> panel;
  Ref<Text> coins_label;  // null after a level that pays no coins
  int coins = 0;
};

}  // namespace Quindle
