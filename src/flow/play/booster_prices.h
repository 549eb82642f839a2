#pragma once

namespace Quindle {

struct ChapterConfig;

// What the three in-level boosters cost in coins during one level. Undo and more cards get dearer
// with every use, however it was paid for, up to a limit.
class BoosterPrices {
 public:
  BoosterPrices() = default;
  BoosterPrices(const ChapterConfig& chapter, int bet);

  int Wild() const { return wild_price; }
  int Step() const { return step_price; }
  int Undo() const;

  void RaiseStep();
  void RaiseUndo();

 private:
  int wild_price = 0;
  int step_price = 0;
  int step_price_delta = 0;
  int step_price_limit = 0;
  int undo_price = 0;
  int undo_price_low = 0;
  int undo_price_delta = 0;
  int undo_price_limit = 0;
};

}  // namespace Quindle
