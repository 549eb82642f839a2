/*
 * Puts a ladybug on a leaf card when it is uncovered, and takes the leaf away once the card leaves
 * for the foundation pile, until undo brings it back.
 */
#include "solitaire/pokers/ladybug_poker.h"

#include "engine/core/component_registry.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/extras/poker_ladybug.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/extra_steps.h"

namespace Quindle {
namespace {

constexpr int kMovesUntilHop = 5;

bool CarriesLadybug(const Ref<Poker>& poker) { return poker->HasExtra<PokerLadybug>(); }

}  // namespace

REGISTER_COMPONENT(LadybugPoker);

Routine LadybugPoker::StartDeskVisable() {
  const std::vector<Ref<Poker>>& desk = solitaire_board->desk_pokers;
  // Fewer than two leaf cards on the desk leave nowhere to hop, and a ladybug already sitting on
  // any desk card rules out a second.
  if (AllOfKind<LadybugPoker>(desk).size() < 2 || std::ranges::any_of(desk, CarriesLadybug)) {
    co_return;
  }
  const ExtraConfig record{
      .type = kLadybugExtra, .number = kMovesUntilHop, .total = kMovesUntilHop};
  if (const Ref<PokerExtra> ladybug = MyPokerHelper::CreatePokerExtra(*this, record)) {
    // It joins the live list but not the snapshot, so it does not react to the move that created
    // it.
    poker_extras.push_back(ladybug);
    solitaire_board->step_buffer_system.AppendBuffer<ExtraCreateBuffer>(*ladybug);
  }
}

void LadybugPoker::ShowLeaf(bool shown) {
  // An attachment may have given the card another face.
  if (const Ref<Node> leaf = front->TryFind("front")) leaf->SetActive(shown);
}

}  // namespace Quindle
