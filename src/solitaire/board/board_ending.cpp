/*
 * Ends a level by a win, by giving up, by quitting or by the window closing, and raises a result
 * for it. Each way in checks game_state and sets it to kOver, which keeps a second ending from
 * starting. A win and a give-up run as routines that hold an InputLock through their effects,
 * while the two quits raise their result at once. MakeResult supplies the shared part, and
 * RaiseResult is the one way out.
 */
#include "farm/boosters/my_const_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/scenes/input_lock.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/board/closing_effects.h"
#include "solitaire/pokers/rocket_poker.h"
#include "solitaire/pokers/wild_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr float kWinPause = 0.5f;
constexpr float kGiveUpTime = 1.5f;

// The n-th card left in the draw pile pays n times one of these, for each unit of bet.
constexpr int kPlainCardCoins = 10;
constexpr int kSpecialCardCoins = 20;
// Aimed at for the whole payout, but the bounds below come first: 8 cards go every 0.25 s, while 4
// cards are held to 0.4 s and take 1.6 s, and 20 cards are held to 0.15 s and take 3 s.
constexpr float kPayoutTime = 2;
constexpr float kShortestPayInterval = 0.15f;
constexpr float kLongestPayInterval = 0.4f;

int CoinsFor(const Ref<Poker>& poker) {
  return poker.As<WildPoker>() || poker.As<RocketPoker>() ? kSpecialCardCoins : kPlainCardCoins;
}

}  // namespace

void SolitaireBoard::StartLevelCompleted() {
  if (game_state != GameState::kRunning) return;
  game_state = GameState::kOver;
  StartRoutine(LevelCompleted());
}

// Also while the cards are still being dealt: giving up must end the level whatever is moving.
void SolitaireBoard::StartLevelGiveup() {
  if (game_state == GameState::kOver) return;
  game_state = GameState::kOver;
  disable_system->ReleaseHolds();
  // Drops the dialogs and tips still queued, which could otherwise run over the ending once the
  // cards had come to rest.
  rest->Clear();
  StartRoutine(LevelGiveup());
}

void SolitaireBoard::LevelQuit() {
  if (game_state == GameState::kOver) return;
  game_state = GameState::kOver;
  disable_system->ReleaseHolds();
  rest->Clear();
  tutorial_system->LevelQuit();
  SolitaireResult result = MakeResult();
  result.player_quit = true;
  RaiseResult(result);
}

void SolitaireBoard::OnQuit() {
  if (game_state == GameState::kOver) return;
  game_state = GameState::kOver;
  SolitaireResult result = MakeResult();
  result.window_closed = true;
  RaiseResult(result);
}

Routine SolitaireBoard::LevelCompleted() {
  // Counted before PayRemainingPokers empties the pile, since the result reports the cards that
  // were left at the win.
  const int remain_hand = left_hand_system->Count();
  InputLock lock(*this);
  co_await Seconds(kWinPause);
  co_await Until([this] { return disable_system->AvailableOver(); });
  if (streak_system->streak_tutorial) {
    co_await Until([this] { return !streak_system->streak_tutorial; });
    co_await Seconds(kWinPause);
  }
  MyAudioHelper::PlaySound("sheep_celebrate");
  co_await PayRemainingPokers();

  const Ref<Node> panel = ClosingEffects::GrowResultPanel(*this);
  co_await Seconds(kWinPause);
  ClosingEffects::SlideControlsAway(*this);
  co_await Seconds(ClosingEffects::kSlideTime);
  lock.Release();

  SolitaireResult result = MakeResult();
  result.level_completed = true;
  result.level_completed_prefab = panel;
  result.remain_hand = remain_hand;
  // streak_number is the streak grade times the bet, so grade 3 at a bet of 2 gives 6 stars.
  result.level_star = result.streak_number;
  result.booster_coins += play_coins_system.extra_coins;
  RaiseResult(result);
}

Routine SolitaireBoard::PayRemainingPokers() {
  // The count is read once here, so the pace stays the same while the pile shrinks; max with 1
  // keeps an empty pile from dividing by zero.
  const float interval = std::clamp(kPayoutTime / std::max(left_hand_system->Count(), 1),
                                    kShortestPayInterval, kLongestPayInterval);
  for (int place = 1; !left_hand_system->IsEmpty(); ++place) {
    co_await Seconds(interval);
    const Ref<Poker> poker = left_hand_system->PopPoker();
    if (!poker) break;
    // With dice_available no coins are paid, but the cards still leave the pile with their sound
    // and flight.
    if (!solitaire_start.dice_available) {
      // The third card at a bet of 2 pays 10 * 3 * 2 = 60 coins, or 120 if it is a wild or rocket
      // card.
      const int coins = CoinsFor(poker) * place * solitaire_start.play_bet;
      play_coins_system.RecordBoosterCoins(coins);
      MyEffectHelper::FlyBooster(MyConstHelper::kBoosterCoins, coins,
                                 poker->node().WorldPosition());
    }
    MyAudioHelper::PlaySound("remain_poker");
    CardFlights::RiseAndVanish(*poker);
  }
}

Routine SolitaireBoard::LevelGiveup() {
  tutorial_system->LevelQuit();
  InputLock lock(*this);
  for (const auto* pokers :
       {&desk_pokers, &left_hand_system->hand_pokers, &right_hand_system->hand_pokers}) {
    for (const Ref<Poker>& poker : *pokers) CardFlights::Fall(*poker);
  }
  ClosingEffects::SlideControlsAway(*this);
  co_await Seconds(kGiveUpTime);
  lock.Release();
  RaiseResult(MakeResult());
}

// What every ending shares. Stars, and the coins that cards carried, come only with a win.
SolitaireResult SolitaireBoard::MakeResult() const {
  return {.level_hand = solitaire_start.level_return_config.hand_count,
          .booster_coins = play_coins_system.total_coins,
          .booster_slot = solitaire_start.slots_available ? reward_system->booster_slot : 0,
          .level_tickets = level_tickets,
          .streak_number = streak_system->streak_grade * solitaire_start.play_bet,
          .streak_numbers = streak_numbers,
          .play_boosters = play_boosters};
}

void SolitaireBoard::RaiseResult(const SolitaireResult& result) {
  // Stored before the event, so that its listeners already find this result in LatestLevel.
  PerWorld<LatestLevel>().result = result;
  solitaire_result_event.Invoke(result);
}

}  // namespace Quindle
