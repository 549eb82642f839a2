// The items of a board lock. Each is opened by one played card that it accepts.
#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quindle {

class BoardLock;
class Poker;

// What the kinds share: a place in their lock, a value, and a picture of it.
class BaseLock : public Component {
 public:
  void Bind(Fields& fields) override;
  void StartBoard(BoardLock& owner_lock);
  void StartLock(int value);
  virtual bool EatingPoker(const Poker& poker) const = 0;

  int sorting_order = 0;  // its place in the column, from the top
  int number = 0;
  std::string type;  // its key in locks.csv
  Ref<BoardLock> board_lock;

 private:
  virtual std::string Picture() const = 0;

  Ref<SpriteRenderer> back;
};

// Asks for a rank.
class NumberLock final : public BaseLock {
  bool EatingPoker(const Poker& poker) const override;
  std::string Picture() const override;
};

// Asks for a suit, counted from 0.
class SuitLock final : public BaseLock {
  bool EatingPoker(const Poker& poker) const override;
  std::string Picture() const override;
};

// Asks for black (0) or red (1).
class ColorLock final : public BaseLock {
  bool EatingPoker(const Poker& poker) const override;
  std::string Picture() const override;
};

}  // namespace Quindle
