#include "solitaire/configs/level_return_config.h"

#include <algorithm>

#include "framework/json/json_record.h"

namespace Quindle {

constexpr int kDefaultHandCount = 30;
constexpr int kLargestHandCount = 100;

LevelReturnConfig LevelReturnConfig::Default() { return {kDefaultHandCount, {kWild, kCoins}}; }

LevelReturnConfig LevelReturnConfig::Get(std::string_view content) {
  LevelReturnConfig config = Lumbrix::ParseJson<LevelReturnConfig>(content).value_or(Default());
  config.hand_count = std::clamp(config.hand_count, 0, kLargestHandCount);
  return config;
}

void LevelReturnConfig::Bind(Lumbrix::JsonFields& fields) {
  fields("hand_count", hand_count)("streaks", streaks);
}

void LevelReturnConfig::DisableBoosterCoins() {
  for (std::string& reward : streaks) {
    if (reward.empty() || reward == kCoins) reward = kWild;
  }
}

}  // namespace Quindle
