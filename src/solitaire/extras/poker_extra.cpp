/*
 * Holds what the attachments share: the link to their card, the values of their record, and the
 * recorded way off the card. Events that a subclass does not override do nothing.
 */
#include "solitaire/extras/poker_extra.h"

#include "solitaire/pokers/card_parts.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/extra_steps.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {

void PokerExtra::StartExtra(Poker& card) { poker = card; }

void PokerExtra::StartIndex(std::string tag, int count, int total) {
  identifier = std::move(tag);
  number_step_total = total;
  // The call is virtual, so a subclass decides what the count means and how it shows.
  StartRoutine(UpdateIndex(count));
}

Routine PokerExtra::UpdateIndex(int count) {
  number_step = count;
  co_return;
}

Routine PokerExtra::StartDeskVisable() { co_return; }
Routine PokerExtra::NextPoker() { co_return; }
Routine PokerExtra::EatPoker() { co_return; }

void PokerExtra::UpdateZIndex(int sorting_order) {
  node().Broadcast(&ILayerReceiver::UpdateLayer, sorting_order);
}

SolitaireBoard& PokerExtra::solitaire_board() const { return *poker->solitaire_board; }

bool PokerExtra::CardMatches() const {
  return solitaire_board().right_hand_system->EatingPoker(*poker);
}

bool PokerExtra::LeaveCard() {
  // Stops a second departure from being recorded, as undo would then put the attachment back
  // twice.
  if (!poker->DestroyExtra(*this)) return false;
  solitaire_board().step_buffer_system.AppendBuffer<ExtraDestoryBuffer>(*this);
  return true;
}

}  // namespace Quindle
