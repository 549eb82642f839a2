#pragma once

#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;
class SolitaireBoard;
struct StreakReward;

// The bar that rewards runs of cards played without a draw. Each played card adds its suit; a full
// bar pays the level's next reward, doubled for one colour and tripled for one suit, and is a star
// for each unit of bet.
class StreakSystem final : public Component {
 public:
  void Bind(Fields& fields) override;
  void StartStreak(SolitaireBoard& board);

  // Adds a played card. False when it filled the bar.
  bool EatPoker(const Poker& poker);
  // A draw empties the bar.
  void NextPoker();
  // For undo.
  void UpdateStreak(int grade, std::vector<int> suits);
  // Whether one more card would fill the bar.
  bool StreakIndoor() const { return streak_group == std::ssize(streak_suits) + 1; }

  int streak_group = 0;           // how many cards fill the bar
  int streak_grade = 0;           // how often it was filled
  std::vector<int> streak_suits;  // 0 for a card without a suit
  bool streak_tutorial = false;   // it is full and the reward is not paid yet

 private:
  const StreakReward& CurrentReward() const;
  void Record();
  int Multiple() const;
  void CompleteStreak(int multiple);
  void PayCoins(int multiple);
  void AppendPokers(int multiple, const char* poker_type);

  void UpdateStreakGroup();
  void UpdateStreakUI();
  void ShowSlot(int index);
  Routine UpdateLevelStar();

  bool esay_streak = false;  // every streak is one card shorter
  Ref<SolitaireBoard> solitaire_board;
  std::vector<Ref<Node>> slots;
};

}  // namespace Quindle
