#include "solitaire/pokers/suit_poker.h"

#include "engine/core/component_registry.h"
#include "solitaire/card_number.h"

namespace Quindle {

REGISTER_COMPONENT(SuitPoker);

// Unlike the numbered cards, suits 1 and 2 count as the first colour and 3 and 4 as the second.
CardValues SuitPoker::PokerColor() const {
  return {(card_config.number - 1) / CardNumber::kColors + 1};
}

}  // namespace Quindle
