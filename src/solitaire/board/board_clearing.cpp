#include "framework/scenes/input_lock.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/systems/disable_system.h"

namespace Quindle {

constexpr float kTurnInterval = 0.1f;

void SolitaireBoard::DestoryDeskToHandPoker(Poker& poker) {
  DestoryDeskLogicPoker(poker);
  disable_system->DisableUndo(CardFlights::kJumpTime);
  CardFlights::JumpToFoundation(poker).OnComplete(poker.Guard([&poker] { poker.PokerEated(); }));
  StartOpenAllTopPokersBuffer();
  UpdatePokersColor();
  step_buffer_system.AppendBuffer<RightEatStepBuffer>();
  RefreshTopPokers();
  if (desk_pokers.empty()) StartLevelCompleted();
}

void SolitaireBoard::DestoryDeskToCachePoker(Poker& poker) {
  DestoryDeskLogicPoker(poker);
  UpdateDeskPokers();
}

bool SolitaireBoard::DestoryDeskLogicPoker(Poker& poker) {
  std::erase(top_desk_pokers, &poker);
  std::erase(desk_pokers, &poker);
  return std::exchange(poker.on_desk, false);
}

void SolitaireBoard::UpdateDeskPokers() {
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
}

Routine SolitaireBoard::OpenAllTopPokersBuffer() {
  const std::vector<Ref<Poker>> uncovered = MarkUncovered();
  if (uncovered.empty()) {
    UpdatePokersColor();
    co_return;
  }
  step_buffer_system.AppendBuffer<PokerOpenStepBuffer>(uncovered);
  {
    const InputLock lock(*this);
    // Counted across the frames between two cards too.
    ++revealing_pokers;
    for (const Ref<Poker>& poker : uncovered) co_await Reveal(poker);
    --revealing_pokers;
  }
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
  ++revealing_pokers;
  assist_system.StartDeskVisable(*poker);
  co_await poker->StartDeskVisable();
  --revealing_pokers;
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
