// Undo records for the level's counters and for what the player paid.
#pragma once

#include <string>
#include <vector>

#include "solitaire/steps/step_buffer_system.h"

namespace Quindle {

// The play coins before an award, or before a draw ended the run.
class PlayCoinBuffer final : public IStepBuffer {
 public:
  PlayCoinBuffer(int current_coins, int total_coins, int eating_number)
      : current_coins(current_coins), total_coins(total_coins), eating_number(eating_number) {}
  void Undo(SolitaireBoard& board) override;

 private:
  int current_coins;
  int total_coins;
  int eating_number;
};

// The streak bar before a play or a draw.
class StreakStepBuffer final : public IStepBuffer {
 public:
  StreakStepBuffer(int streak_grade, std::vector<int> suits)
      : streak_grade(streak_grade), suits(std::move(suits)) {}
  void Undo(SolitaireBoard& board) override;

 private:
  int streak_grade;
  std::vector<int> suits;
};

// The slot tickets before more were added.
class SlotStepBuffer final : public IStepBuffer {
 public:
  explicit SlotStepBuffer(int booster_slot) : booster_slot(booster_slot) {}
  void Undo(SolitaireBoard& board) override;

 private:
  int booster_slot;
};

// The player paid with a booster or with coins, which undo gives back.
class BoosterNumberBuffer final : public IStepBuffer {
 public:
  BoosterNumberBuffer(std::string booster, int number)
      : booster(std::move(booster)), number(number) {}
  void Undo(SolitaireBoard& board) override;

 private:
  std::string booster;
  int number;
};

}  // namespace Quindle
