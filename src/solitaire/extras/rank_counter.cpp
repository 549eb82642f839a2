/*
 * Shifts the rank of its own card by ranks_per_move on a step, keeping the count in the card
 * itself rather than in number_step.
 */
#include "solitaire/extras/rank_counter.h"

#include "engine/core/component_registry.h"
#include "solitaire/card_number.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/extra_steps.h"

namespace Quindle {

REGISTER_COMPONENT(PokerIncreasing);
REGISTER_COMPONENT(PokerDecrement);

// Ignores the record's values and reads the card's rank, so StartExtra must have run before.
void RankCounter::StartIndex(std::string tag, int, int) {
  const int number = poker->card_config.number;
  PokerExtra::StartIndex(std::move(tag), number, number);
}

Routine RankCounter::UpdateIndex(int count) {
  poker->card_config.number = count;
  poker->UpdateNumber();
  co_return;
}

int RankCounter::NextIndex() const {
  return CardNumber::Step(poker->card_config.number, ranks_per_move);
}

Routine RankCounter::Step() {
  // Records the old rank, which undo can hand back to UpdateIndex.
  solitaire_board().step_buffer_system.AppendBuffer<ExtraStepBuffer>(*this,
                                                                     poker->card_config.number);
  co_await UpdateIndex(NextIndex());
}

}  // namespace Quindle
