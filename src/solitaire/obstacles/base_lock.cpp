/*
 * Gives each kind of lock item its test for a played card and its picture, both worked out from
 * `number`. StartLock sets that value and then shows the picture on `back`, which has to be bound
 * by then.
 */
#include "solitaire/obstacles/base_lock.h"

#include "engine/draw/sprite_renderer.h"
#include "solitaire/obstacles/board_lock.h"

namespace Quindle {

REGISTER_COMPONENT(NumberLock);
REGISTER_COMPONENT(SuitLock);
REGISTER_COMPONENT(ColorLock);

void BaseLock::Bind(Fields& fields) { fields("back", back); }

void BaseLock::StartBoard(BoardLock& owner_lock) { board_lock = owner_lock; }

void BaseLock::StartLock(int value) {
  number = value;
  // Picture() reads `number`, so the value must be stored first.
  back->SetSprite(PerWorld<Assets>().Get<Sprite>(Picture()));
}

bool NumberLock::EatingPoker(const Poker& poker) const {
  return poker.PokerNumber().Contains(number);
}

std::string NumberLock::Picture() const { return fmt::format("poker/{}.png", number); }

bool SuitLock::EatingPoker(const Poker& poker) const {
  // Items count suits from 0 and cards from 1, so an item with 0 accepts suit 1.
  return poker.PokerSuit().Contains(number + 1);
}

std::string SuitLock::Picture() const { return fmt::format("poker/suit_{}.png", number + 1); }

bool ColorLock::EatingPoker(const Poker& poker) const {
  return poker.PokerColor().Contains(number + 1);
}

std::string ColorLock::Picture() const { return number == 0 ? "color_black.png" : "color_red.png"; }

}  // namespace Quindle
