/*
 * Turns a chapter's levels into coin prices for one bet, which then climb in fixed steps to limits
 * set at construction.
 */
#include "flow/play/booster_prices.h"

#include <algorithm>

#include "solitaire/configs/chapter_config.h"

namespace Quindle {
namespace {

// Coins for each unit of bet.
constexpr int kStepRise = 250;
// Two raises reach this: at bet 2, a step price of 1000 goes to 1500, then 2000, and stays.
constexpr int kStepTotalRise = 500;
constexpr int kUndoFloor = 250;
constexpr int kUndoRise = 500;
constexpr int kUndoTotalRise = 1000;

}  // namespace

BoosterPrices::BoosterPrices(const ChapterConfig& chapter, int bet)
    : wild_price(chapter.level_wild * bet),
      step_price(chapter.level_hand * bet),
      step_price_delta(kStepRise * bet),
      step_price_limit(step_price + kStepTotalRise * bet),
      undo_price(chapter.level_undo * bet),
      undo_price_low(kUndoFloor * bet),
      undo_price_delta(kUndoRise * bet),
      undo_price_limit(undo_price + kUndoTotalRise * bet) {}

// The floor touches only the price read, while raises work on undo_price: from 0 at bet 1, reads
// give 250, 500, 1000.
int BoosterPrices::Undo() const { return std::max(undo_price, undo_price_low); }

void BoosterPrices::RaiseStep() {
  step_price = std::min(step_price + step_price_delta, step_price_limit);
}

void BoosterPrices::RaiseUndo() {
  undo_price = std::min(undo_price + undo_price_delta, undo_price_limit);
}

}  // namespace Quindle
