#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"

namespace Quindle {

struct ChapterConfig;

// The bet that the player has chosen, and what a level costs at it.
class LevelEntry {
 public:
  // 1, 2 or 3.
  static int Bet();
  // Moves on to the next bet, and after the last back to the first.
  static void RaiseBet();
  // A free play for each unit of the bet as far as they last, and the chapter's price for the rest.
  static std::vector<BoosterConfig> Cost(const ChapterConfig& chapter_config);
};

}  // namespace Quindle
