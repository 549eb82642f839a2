/*
 * Plays a level through the board's own routines. Each move starts routines whose handles are kept
 * in `reactions`, and CanMove refuses the next move until they have ended. A move lets top cards
 * attack first, then plays the card that FindBestPoker picks, then draws, and gives up when there
 * is nothing to draw. The two players differ only in how often they ask for a move and in what
 * they do after giving up.
 */
#include "debug/players/ai_player.h"

#include "debug/my_emulator_helper.h"
#include "framework/scenes/base_scene.h"
#include "solitaire/pokers/rocket_poker.h"
#include "solitaire/pokers/wild_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {
namespace {

constexpr float kWatchedMoveInterval = 0.1f;
// Keeps a quick level from being played out within a single frame.
constexpr int kMostMovesPerFrame = 60;

}  // namespace

bool AIPlayerBase::CanMove() {
  // Looked up again on each call until found, so the player may be added before the board exists.
  if (!solitaire_board) solitaire_board = node().InChildren<SolitaireBoard>();
  if (!solitaire_board || solitaire_board->game_state != GameState::kRunning) return false;
  std::erase_if(reactions, [](const RoutineHandle& reaction) { return !reaction.IsRunning(); });
  return reactions.empty() && solitaire_board->play_scene->GetGraphicRaycaster() &&
         solitaire_board->disable_system->AvailableDesk();
}

bool AIPlayerBase::UpdateFindPokerLogic() {
  if (!CanMove()) return false;
  std::vector<Ref<Poker>> candidates = UnlockedTopPokers();
  // A wild card that was dealt face up matches everything but is never played.
  std::erase_if(candidates, [](const Ref<Poker>& poker) { return !!poker.As<WildPoker>(); });
  // A loop of its own, so that every candidate is up to date before the first one attacks.
  for (const Ref<Poker>& poker : candidates) poker->UpdateExtras();
  for (const Ref<Poker>& poker : candidates) {
    if (poker->Attack()) StartAndTrack(poker->EatPoker());
  }
  // A key on its way to a lock, for one, is a move in itself.
  if (!CanMove()) return false;

  // The attacks may have taken cards off the desk or changed them, so the earlier candidates are
  // checked again.
  std::erase_if(candidates, [this](const Ref<Poker>& poker) {
    return !solitaire_board->IsOnDesk(*poker) || !poker->Eatable();
  });
  const Ref<Poker> best =
      MyEmulatorHelper::FindBestPoker(solitaire_board->desk_pokers, std::move(candidates),
                                      solitaire_board->right_hand_system->LastPoker());
  if (best) {
    StartAndTrack(solitaire_board->FindPoker(best));
    return false;
  }
  if (Draw()) return false;
  solitaire_board->StartLevelGiveup();
  return true;
}

std::vector<Ref<Poker>> AIPlayerBase::UnlockedTopPokers() const {
  // A copy, so that filtering leaves the board's own list alone.
  std::vector<Ref<Poker>> pokers = solitaire_board->top_desk_pokers;
  std::erase_if(
      pokers, [this](const Ref<Poker>& poker) { return solitaire_board->IsPokerLocking(*poker); });
  return pokers;
}

// False when there is nothing to draw.
bool AIPlayerBase::Draw() {
  const Ref<Poker> drawn = solitaire_board->NextHandPoker();
  if (!drawn) return false;
  // A rocket counts as a draw, but the desk cards, the streak and the coins do not move on to a
  // next card for it.
  if (drawn.As<RocketPoker>()) return true;
  for (const Ref<Poker>& poker : UnlockedTopPokers()) {
    if (poker->HasSnapshot()) StartAndTrack(poker->NextPoker());
  }
  solitaire_board->streak_system->NextPoker();
  solitaire_board->play_coins_system.NextPoker();
  return true;
}

void AIPlayerBase::StartAndTrack(Routine routine) {
  reactions.push_back(StartRoutine(std::move(routine)));
}

Routine AIPlayerEditor::LoopLogic() {
  while (true) {
    co_await Seconds(kWatchedMoveInterval);
    // The result is ignored, so this loop keeps running after giving up; CanMove turns down moves
    // while the level is not running.
    UpdateFindPokerLogic();
    co_await NextFrame();
  }
}

Routine AIPlayerRunning::LoopLogic() {
  while (true) {
    co_await EndOfFrame();
    // CanMove ends the burst as soon as a move leaves a routine running; the rest waits for a
    // later frame.
    for (int move = 0; move < kMostMovesPerFrame && CanMove(); ++move) {
      if (UpdateFindPokerLogic()) co_return;
    }
  }
}

}  // namespace Quindle
