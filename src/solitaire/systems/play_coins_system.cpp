/*
 * Turns the length of the current run into coins and keeps two sums: `total_coins`, which is
 * recorded for undo before it changes, and `extra_coins`, which is not. Both end in `Show`, which
 * passes their sum to the debug label and the reward panel. The run length is recorded together
 * with the coins, so one undo step restores both.
 */
#include "solitaire/systems/play_coins_system.h"

#include "farm/boosters/my_const_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/counter_steps.h"
#include "solitaire/systems/reward_system.h"

namespace Quindle {

// The sound rises with the run, up to this many notes.
constexpr int kClearSounds = 21;

PlayCoinsSystem::PlayCoinsSystem(SolitaireBoard& board) : solitaire_board(board) {}

void PlayCoinsSystem::EatPoker(bool play_sound, const Poker& poker) {
  const SolitaireStart& start = solitaire_board->solitaire_start;
  if (start.dice_available) {
    Record();  // no coins change, but undo has to shorten the run again
  } else {
    const int extra = poker.ExtraCoins() * start.play_bet;
    const int run_coins = RunCoins() * start.play_bet;
    // Added directly, since `AppendCoins` would put it into the sum that undo restores. It comes
    // first so that the `Show` inside `AppendCoins` already counts it.
    extra_coins += extra;
    AppendCoins(run_coins, kCountTime);
    MyEffectHelper::FlyBooster(MyConstHelper::kBoosterCoins, extra + run_coins,
                               poker.node().WorldPosition());
  }
  // Raised after paying and recording: the first card of a run reads table entry 0, the undo
  // record holds the run without this card, and the first sound is number 1.
  ++eating_number;
  if (play_sound) {
    MyAudioHelper::PlaySound(fmt::format("poker_clear_{}", std::min(eating_number, kClearSounds)));
  }
}

// Beyond the chapter's table, each card pays one more than the one before.
int PlayCoinsSystem::RunCoins() const {
  const std::vector<int>& table = solitaire_board->solitaire_start.chapter_config.play_coins;
  // With a table of 5 entries ending in 10, the sixth card has `eating_number` 5, so `beyond` is 1
  // and it pays 11. An empty table pays 1, 2, 3 and so on.
  const int beyond = eating_number - static_cast<int>(table.size()) + 1;
  if (beyond <= 0) return table[eating_number];
  return (table.empty() ? 0 : table.back()) + beyond;
}

void PlayCoinsSystem::NextPoker() {
  Record();
  eating_number = 0;
}

void PlayCoinsSystem::AppendCoins(int current_coins, float duration) {
  Record();
  total_coins += current_coins;
  Show(current_coins, duration);
}

void PlayCoinsSystem::AppendExtraCoins(int current_coins, float duration) {
  extra_coins += current_coins;
  Show(current_coins, duration);
}

// Sets the values without `Record`, since going back must not add a new step.
void PlayCoinsSystem::UpdateCoins(int current_coins, int total, int run_length) {
  total_coins = total;
  eating_number = run_length;
  Show(current_coins, kCountTime);
}

void PlayCoinsSystem::Record() {
  solitaire_board->step_buffer_system.AppendBuffer<PlayCoinBuffer>(
      solitaire_board->debug_label_system.current_coins, total_coins, eating_number);
}

void PlayCoinsSystem::Show(int current_coins, float duration) {
  DebugLabelSystem& label = solitaire_board->debug_label_system;
  label.current_coins = current_coins;
  label.total_coins = extra_coins + total_coins;
  label.UpdateDebugLabel();
  solitaire_board->reward_system->UpdateBoosterCoins(extra_coins + total_coins, duration);
}

}  // namespace Quindle
