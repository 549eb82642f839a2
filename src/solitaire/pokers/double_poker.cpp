/*
 * Answers the matching questions for a card that stands for its own rank and the next, both in one
 * suit and colour.
 */
#include "solitaire/pokers/double_poker.h"

#include "engine/core/component_registry.h"
#include "solitaire/card_number.h"

namespace Quindle {

using CardNumber::WrapRank;

REGISTER_COMPONENT(DoublePoker);

CardValues DoublePoker::EatingNumbers() const {
  const int rank = CardNumber::Rank(card_config.number);
  // A five shows 5 and 6, and so takes 5, 6, 4 and 7.
  return {rank, WrapRank(rank + 1), WrapRank(rank - 1), WrapRank(rank + 2)};
}

CardValues DoublePoker::PokerNumber() const {
  const int rank = CardNumber::Rank(card_config.number);
  return {rank, WrapRank(rank + 1)};
}

CardValues DoublePoker::PokerSuit() const { return {CardNumber::Suit(card_config.number)}; }
CardValues DoublePoker::PokerColor() const { return {CardNumber::Color(card_config.number)}; }

}  // namespace Quindle
