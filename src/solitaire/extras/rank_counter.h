#pragma once

#include "solitaire/extras/poker_extra.h"

namespace Quindle {

// Changes the rank of its card at every play and draw while the card is a playable top card, and
// once more as the card itself is played. The suit stays.
class RankCounter : public PokerExtra {
 public:
  void StartIndex(std::string tag, int count, int total) override;
  // `count` is the card's number.
  Routine UpdateIndex(int count) override;
  bool Eatable() const override { return true; }
  Routine NextPoker() override { return Step(); }
  Routine EatPoker() override { return Step(); }

  int NextIndex() const;

 protected:
  explicit RankCounter(int ranks_per_move) : ranks_per_move(ranks_per_move) {}

 private:
  Routine Step();

  int ranks_per_move;
};

class PokerIncreasing final : public RankCounter {
 public:
  PokerIncreasing() : RankCounter(1) {}
};

class PokerDecrement final : public RankCounter {
 public:
  PokerDecrement() : RankCounter(-1) {}
};

}  // namespace Quindle
