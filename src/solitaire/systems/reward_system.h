#pragma once

#include <string_view>

#include "framework/lumbrix.h"

namespace Engine {
class Text;
}

namespace Quindle {

class SolitaireBoard;

// The panel that shows what the level has earned so far: stars, coins and slot tickets, or on a
// dice level its one die. It keeps the count of the slot tickets; the rest it only shows.
class RewardSystem final : public Component {
 public:
  void StartRewardSystem(SolitaireBoard& board);

  void UpdateSlot(int tickets);
  // Recorded for undo.
  void AppendSlot(int slot_number);
  void UpdateLevelStars(int streak_number);
  // Counts up to it, in place of any count under way; a lower amount shows at once.
  void UpdateBoosterCoins(int booster_coins, float duration);

  // Where coins and stars fly to; null when the template has none.
  Ref<Node> CoinIcon() const { return node().Find("star_bk/booster_coins/icon"); }
  Ref<Node> StarIcon() const { return node().Find("star_bk/level_stars/icon"); }

  int booster_slot = 0;

 private:
  // Shows or hides a group and gives its label.
  Ref<Text> ShowGroup(std::string_view name, bool shown);
  Routine UpdateBoosterNumber(int current_number, float duration);

  Ref<SolitaireBoard> solitaire_board;
  Ref<Text> slot_label;
  Ref<Text> coin_label;
  Ref<Text> star_label;
  int booster_number = 0;  // the coins shown at this moment
  RoutineHandle counting;
};

}  // namespace Quindle
