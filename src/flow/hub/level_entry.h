#pragma once

#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/lumbrix.h"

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
  static std::vector<BoosterConfig> Cost(const ChapterConfig& chapter_config, int bet = Bet());
  // Fills a play button's layout group with the price.
  static void ShowCost(const std::vector<BoosterConfig>& cost, const Ref<Node>& rows);
  // Runs `refresh` on every change of what a price or its row depends on, for as long as `owner`
  // exists: the free plays, and the coins that the row says are left after paying.
  static void FollowCost(const Object& owner, const Action& refresh);
  // Tells no listener, so that the price on the button stays as it was.
  static void Pay(const std::vector<BoosterConfig>& cost);
};

}  // namespace Quindle
