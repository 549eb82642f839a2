/*
 * Sets the coins, the streak and the slot tickets back to the values saved in the record, and
 * books a booster again by its number.
 */
#include "solitaire/steps/counter_steps.h"

#include "farm/boosters/my_booster_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {

void PlayCoinBuffer::Undo(SolitaireBoard& board) {
  board.play_coins_system.UpdateCoins(current_coins, total_coins, eating_number);
}

void StreakStepBuffer::Undo(SolitaireBoard& board) {
  // The list can be moved out, because the stack removes a record before undoing it and so runs it
  // once.
  board.streak_system->UpdateStreak(streak_grade, std::move(suits));
}

void SlotStepBuffer::Undo(SolitaireBoard& board) { board.reward_system->UpdateSlot(booster_slot); }

void BoosterNumberBuffer::Undo(SolitaireBoard&) {
  MyBoosterHelper::RecordBooster(booster, number, 0, true);
}

}  // namespace Quindle
