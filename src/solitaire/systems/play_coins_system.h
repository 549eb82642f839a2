#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;
class SolitaireBoard;

// The coins of a level. Each played card pays, and pays more the longer the run since the last
// draw. Dice levels pay nothing for cards.
class PlayCoinsSystem {
 public:
  explicit PlayCoinsSystem(SolitaireBoard& board);

  void EatPoker(bool play_sound, const Poker& poker);
  // A draw ends the run.
  void NextPoker();

  // Awards that undo takes back. The counter on the screen takes `duration` to get there.
  void AppendCoins(int current_coins, float duration);
  void RecordBoosterCoins(int current_coins) { AppendCoins(current_coins, kCountTime); }
  // An award that stays.
  void AppendExtraCoins(int current_coins, float duration);
  // For undo.
  void UpdateCoins(int current_coins, int total, int run_length);

  int eating_number = 0;  // cards played since the last draw
  int extra_coins = 0;    // carried by cards; they count only when the level is won
  int total_coins = 0;    // all the others

 private:
  static constexpr float kCountTime = 0.1f;

  int RunCoins() const;
  void Record();
  void Show(int current_coins, float duration);

  Ref<SolitaireBoard> solitaire_board;
};

}  // namespace Quindle
