#include <fmt/format.h>

#include "engine/core/scoped_count.h"
#include "framework/effects/motion.h"
#include "framework/scenes/input_lock.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/obstacles/horizontal_moving_board.h"
#include "solitaire/obstacles/poker_rope.h"
#include "solitaire/obstacles/vertical_moving_board.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {

constexpr float kTurnInterval = 0.1f;
constexpr float kUndimTime = 0.2f;
constexpr float kRopeBlockMargin = 0.1f;

void SolitaireBoard::DestoryDeskToHandPoker(Poker& poker) {
  SendToFoundation(poker, CardFlights::JumpToFoundation);
  for (const Ref<PokerRope>& rope : poker.poker_ropes) rope->UpdateLayer();
  // A rope uncovers cards as it pulls its own away.
  if (poker.poker_ropes.empty()) StartOpenAllTopPokersBuffer();
}

void SolitaireBoard::DestoryDeskToHandPokerByRope(Poker& poker) {
  // A rope that is tied to another can pull a card out from under others.
  if (!std::exchange(poker.card_config.front, true)) {
    step_buffer_system.AppendBuffer<PokerOpenStepBuffer>(std::vector{Ref(poker)});
    poker.TurnOver(poker.FrontRotation(), CardFlights::kTurnTime);
  }
  SendToFoundation(poker, CardFlights::FollowRope);
  StartOpenAllTopPokersBuffer();
}

void SolitaireBoard::SendToFoundation(Poker& poker, Tween (*plain_flight)(Poker&)) {
  const Ref<BaseLock> item = DestoryLock(poker);
  DestoryDeskLogicPoker(poker);
  if (horizontal_moving_board) horizontal_moving_board->MovingBoard();

  // High jumps and whirls pass the counters along the top.
  CardFlights::Lift(poker);
  const Tween flight = item ? FlyThroughLock(poker, *item) : plain_flight(poker);
  flight.OnComplete(poker.Guard([this, &poker] {
    right_hand_system->Landed(poker);
    poker.PokerEated();
  }));
  disable_system->DisableUndo(flight.Duration());
  if (!poker.poker_ropes.empty()) disable_system->Disable(flight.Duration() + kRopeBlockMargin);
  step_buffer_system.AppendBuffer<RightEatStepBuffer>();

  RefreshTopPokers();
  UpdatePokersColor();
  if (desk_pokers.empty()) StartLevelCompleted();
}

void SolitaireBoard::DestoryDeskToCachePoker(Poker& poker) {
  DestoryDeskLogicPoker(poker);
  UpdateDeskPokers();
}

bool SolitaireBoard::DestoryDeskLogicPoker(Poker& poker) {
  if (vertical_moving_board && poker.on_desk) vertical_moving_board->EatPoker(poker);
  poker.FadeSides(1, 1, kUndimTime);
  std::erase(top_desk_pokers, &poker);
  std::erase(desk_pokers, &poker);
  return std::exchange(poker.on_desk, false);
}

void SolitaireBoard::UpdateDeskPokers() {
  if (horizontal_moving_board) horizontal_moving_board->MovingBoard();
  UpdatePokersColor();
  StartOpenAllTopPokersBuffer();
  RefreshTopPokers();
  if (desk_pokers.empty()) StartLevelCompleted();
}

void SolitaireBoard::AppendPoker(Poker& poker) {
  if (!std::exchange(poker.on_desk, true)) desk_pokers.push_back(poker);
  if (poker.node().Parent() != &node()) poker.node().SetParent(node(), Keep::kWorld);
}

void SolitaireBoard::PokerReturned(Poker& poker) {
  poker.UpdateZIndex(poker.card_config.sorting_order);
  UpdateDeskPokers();
  if (vertical_moving_board) vertical_moving_board->MovingBoard();
}

Routine SolitaireBoard::OpenAllTopPokersBuffer() {
  const std::vector<Ref<Poker>> uncovered = MarkUncovered();
  if (uncovered.empty()) {
    UpdatePokersColor();
    co_return;
  }
  step_buffer_system.AppendBuffer<PokerOpenStepBuffer>(uncovered);
  // Through the pauses between one card's turn and the next too. Each card's part is a motion of
  // its own, begun before the last one ends: however many cards a move uncovers, the board is
  // only stuck when one of them is.
  const auto next_part = [] { return Motion::Begin("cards being uncovered"); };
  Motion::Token opening = next_part();
  {
    const InputLock lock(*this);
    // Counted across the frames between two cards too.
    const ScopedCount revealing(revealing_pokers);
    for (const Ref<Poker>& poker : uncovered) {
      opening = next_part();
      co_await Reveal(poker);
    }
  }
  opening = next_part();
  co_await OpenAllTopPokers(uncovered);
}

// Refreshes the top cards, and gives those among them that were face down until now.
std::vector<Ref<Poker>> SolitaireBoard::MarkUncovered() {
  RefreshTopPokers();
  std::vector<Ref<Poker>> uncovered;
  for (const Ref<Poker>& poker : top_desk_pokers) {
    if (!std::exchange(poker->card_config.front, true)) uncovered.push_back(poker);
  }
  return uncovered;
}

Routine SolitaireBoard::Reveal(Ref<Poker> poker) {
  if (!IsOnDesk(*poker)) co_return;  // taken away while it waited for its turn
  const ScopedCount revealing(revealing_pokers);
  const Motion::Token acting =
      Motion::Begin(fmt::format("a {} card's reveal", poker->card_config.card_type));
  assist_system.StartDeskVisable(*poker);
  co_await poker->StartDeskVisable();
}

Routine SolitaireBoard::OpenAllTopPokers(std::vector<Ref<Poker>> pokers) {
  UpdatePokersColor();
  for (const Ref<Poker>& poker : pokers) {
    co_await Seconds(kTurnInterval);
    // An undo may have covered it again meanwhile.
    if (poker && poker->card_config.front) {
      poker->TurnOver(poker->FrontRotation(), CardFlights::kTurnTime);
    }
  }
  UpdatePokersColor();
}

}  // namespace Quindle
