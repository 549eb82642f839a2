/*
 * Checks a table of prices: undo and extra steps grow dearer with each use up to a limit, while a
 * wild card stays at the base price times the bet.
 */
#include "flow/play/booster_prices.h"

#include <gtest/gtest.h>

#include "solitaire/configs/chapter_config.h"

namespace Quindle {
namespace {

TEST(BoosterPrices, RiseWithEveryUseFromTheirFloorToTheirLimit) {
  struct Case {
    int base, bet;
    std::vector<int> undo, step;
  };
  // A raise adds 500 times the bet to undo and 250 times the bet to steps, and only the first two
  // count. In the first row undo starts from 0, is lifted to 500, and then goes on from 0 to 1000
  // and 2000.
  const Case cases[] = {
      {0, 2, {500, 1000, 2000, 2000}, {0, 500, 1000, 1000}},
      {300, 1, {300, 800, 1300, 1300}, {300, 550, 800, 800}},
      {400, 3, {1200, 2700, 4200, 4200}, {1200, 1950, 2700, 2700}},
  };
  for (const auto& [base, bet, undo, step] : cases) {
    ChapterConfig chapter;
    chapter.level_undo = chapter.level_hand = chapter.level_wild = base;
    BoosterPrices prices(chapter, bet);
    for (size_t use = 0; use < undo.size(); ++use) {
      EXPECT_EQ(prices.Undo(), undo[use]) << base;
      EXPECT_EQ(prices.Step(), step[use]) << base;
      EXPECT_EQ(prices.Wild(), base * bet);
      prices.RaiseUndo();
      prices.RaiseStep();
    }
  }
}

}  // namespace
}  // namespace Quindle
