/*
 * Runs the sheep across the board and clears the cards it passes. The uncovered cards are copied,
 * filtered and sorted by x, then swept off as the sheep reaches them; after that the lock items
 * break one by one. Each step adds to `duration`, which decides how long the ending waits. Every
 * removal appends an undo record but no marker, so the whole run belongs to the action that was on
 * the undo stack before it.
 */
#include "solitaire/pokers/windmill_booster.h"

#include "engine/engine.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/particle_system_extension.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/pokers/acting_poker.h"
#include "solitaire/pokers/double_poker.h"
#include "solitaire/pokers/groundhog_poker.h"
#include "solitaire/pokers/normal_poker.h"
#include "solitaire/pokers/wild_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/steps/obstacle_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {
namespace {

constexpr int kSheepOrder = 16393;
constexpr Vec2 kSheepStart{-1500, -150};
constexpr float kSheepEndX = 1500;
constexpr float kCrossingTime = 2.5f;
constexpr Vec2 kTrailPosition{0, 250};
constexpr float kTrailScale = 3;

constexpr float kPassTime = 0.1f;
constexpr float kShortestRun = 3;
constexpr float kShortestClosing = 0.5f;
constexpr float kBlockAfterwards = 1;

float WorldX(const Ref<Poker>& poker) { return poker->node().WorldPosition().x; }

}  // namespace

REGISTER_COMPONENT(WindmillBooster);

void WindmillBooster::StartLogic(SolitaireBoard& solitaire_board) {
  board = solitaire_board;
  StartRoutine(LoopLogic());
}

Routine WindmillBooster::LoopLogic() {
  const InputLock lock(*this);
  // Both locals live until the routine ends, so they cover every wait below.
  const DisableSystem::Hold hold = board->disable_system->HoldAll("the windmill");
  // A copy, because the board's own list may change while the routine waits and cards leave.
  const std::vector<Ref<Poker>> visible = board->top_desk_pokers;
  std::vector<Ref<Poker>> selected = visible;
  std::erase_if(selected, [this](const Ref<Poker>& poker) { return !CanSweep(poker); });
  // The sweep stops at the first card that the sheep has not passed, so it needs the cards from
  // left to right.
  std::ranges::stable_sort(selected, {}, WorldX);
  for (const Ref<Poker>& poker : visible) poker->UpdateExtras();

  const Ref<Node> canvas = StartSheep();
  duration = kPassTime;
  co_await SweepPassed(selected);
  for (const Ref<BoardLock>& desk_lock : board->desk_locks) {
    if (!board->IsBoardLocking(*desk_lock)) co_await BreakLock(desk_lock);
  }
  for (const Ref<Poker>& poker : visible) {
    // Cards that were swept off are skipped here.
    if (board->IsOnDesk(*poker)) poker->UpdatePoker();
  }
  // Fills the run up to about 3 s, but waits at least 0.5 s: after a duration of 1 it waits 2 s,
  // and from 2.5 upwards it waits 0.5 s.
  co_await Seconds(std::max(kShortestRun - duration, kShortestClosing));

  canvas->Destroy();
  // Sweeping only took the cards off the lists, so uncovering and the check for an empty board
  // happen here, once for the whole run.
  board->UpdateDeskPokers();
  board->disable_system->Disable(kBlockAfterwards);
  node().Destroy();
}

// Gives the sheep's canvas.
Ref<Node> WindmillBooster::StartSheep() {
  const Ref<Node> canvas = Instantiate("xiaoyang_animation_ui", board->play_scene->node());
  canvas->Get<BackgroundCanvas>()->UpdateLayer(kSheepOrder);
  sheep = canvas->Child(0);
  sheep->SetLocalPosition(kSheepStart);
  // Linear, so the sheep covers 3000 units in 2.5 s, which is 120 units for each 0.1 s step of the
  // sweep.
  sheep_run = sheep->MoveXTo(kSheepEndX, kCrossingTime).SetEase(Ease::kLinear);
  MyAudioHelper::PlaySound("sheep_run");

  const Ref<Node> trail = Instantiate("X_xiaoyangjihuo", sheep);
  trail->SetLocalPosition(kTrailPosition);
  trail->SetLocalScale(kTrailScale);
  ParticleSystemExtension::UpdateSortingOrderLayer(*trail, kSheepOrder - 1);
  return canvas;
}

// A card that carries the ladybug is among those that are not eatable.
bool WindmillBooster::CanSweep(const Ref<Poker>& poker) const {
  if (const auto acting = poker.As<ActingPoker>(); acting && acting->LeavesByItself()) return false;
  return board->IsOnDesk(*poker) && poker->Eatable() && !poker.As<GroundhogPoker>() &&
         !poker.As<WildPoker>();
}

Routine WindmillBooster::SweepPassed(std::vector<Ref<Poker>> selected) {
  // A card beyond the sheep's path goes when the sheep has arrived.
  const auto is_passed = [this](const Ref<Poker>& poker) {
    return !sheep_run.IsActive() || WorldX(poker) < sheep->WorldPosition().x;
  };
  for (auto next = selected.begin(); next != selected.end();) {
    // Takes all the cards passed so far, one per frame, before waiting for the sheep again. These
    // frames are not added to `duration`.
    for (; next != selected.end() && is_passed(*next); ++next) {
      // Asked again, because other cards may have acted since the start.
      if (CanSweep(*next)) DestoryPoker(**next);
      co_await EndOfFrame();
    }
    duration += kPassTime;
    co_await Seconds(kPassTime);
  }
}

void WindmillBooster::DestoryPoker(Poker& desk_poker) {
  // A copy, so that the loop stays valid if an attachment takes itself off the card while it
  // reacts.
  const std::vector<Ref<PokerExtra>> extras = desk_poker.poker_extras;
  for (const Ref<PokerExtra>& extra : extras) extra->Eating();
  // Undo runs backwards, so the card is restored before anything its attachments recorded above.
  board->step_buffer_system.AppendBuffer<PokerDestoryBuffer>(desk_poker);
  board->DestoryDeskLogicPoker(desk_poker);

  const Ref<Poker> poker = desk_poker;
  if (poker.As<NormalPoker>() || poker.As<DoublePoker>()) board->streak_system->EatPoker(*poker);
  CardFlights::KnockOff(*poker);
}

Routine WindmillBooster::BreakLock(Ref<BoardLock> lock) {
  if (lock->base_locks.empty()) co_return;
  while (!lock->base_locks.empty()) {
    const Ref<BaseLock> item = lock->base_locks.front();
    // The item leaves the list before its animation is awaited, so the lock's state is already
    // right during the wait, and the loop is sure to end.
    std::erase(lock->base_locks, item);
    board->step_buffer_system.AppendBuffer<LockDestoryBuffer>(*item);
    duration += kPassTime;
    co_await lock->Vanish(*item);
  }
  lock->UpdateLock(*board);
}

}  // namespace Quindle
