/*
 * Derives everything an ordinary card matches by from its single number, through CardNumber.
 */
#include "solitaire/pokers/normal_poker.h"

#include "engine/core/component_registry.h"
#include "solitaire/card_number.h"

namespace Quindle {

REGISTER_COMPONENT(NormalPoker);

CardValues NormalPoker::EatingNumbers() const {
  // A 7 takes 8 and 6; the wrap handles a step past either end of the ranks.
  const int rank = CardNumber::Rank(card_config.number);
  return {CardNumber::WrapRank(rank + 1), CardNumber::WrapRank(rank - 1)};
}

CardValues NormalPoker::PokerNumber() const { return {CardNumber::Rank(card_config.number)}; }
CardValues NormalPoker::PokerSuit() const { return {CardNumber::Suit(card_config.number)}; }
CardValues NormalPoker::PokerColor() const { return {CardNumber::Color(card_config.number)}; }

}  // namespace Quindle
