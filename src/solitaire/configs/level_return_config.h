#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumbrix {
class JsonFields;
}

namespace Quindle {

// A level's balance: the size of its draw pile and what its streaks pay.
struct LevelReturnConfig {
  static constexpr char kWild[] = "wild";
  static constexpr char kNormal[] = "normal";
  static constexpr char kCoins[] = "coins";

  // For a level without a balance file.
  static LevelReturnConfig Default();
  // Reads a balance file; a text that is not JSON gives the default.
  static LevelReturnConfig Get(std::string_view content);

  void Bind(Lumbrix::JsonFields& fields);
  // Makes the streaks that would pay coins pay wild cards, for levels that pay no coins.
  void DisableBoosterCoins();

  int hand_count = 0;
  std::vector<std::string> streaks;  // one reward for each grade; the last one repeats
};

}  // namespace Quindle
