#pragma once

namespace Quindle {

struct ChapterConfig;

// Asks for a rating, once in each of the chapters that the channel's table lists, until the player
// has given one.
class MyRateAppHelper {
 public:
  // The popup queue's step.
  static bool StartRateApp(const ChapterConfig& chapter_config);
  // Whether an answer earns a reward.
  static bool RateRewarding();
};

}  // namespace Quindle
