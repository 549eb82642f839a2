#pragma once

#include <optional>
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
  static constexpr int kMostHandCount = 100;

  // For a level without a balance file.
  static LevelReturnConfig Default();
  // The default when there is no file. Absent, with a warning in the log that names `file_name`,
  // when there is one that cannot be used.
  static std::optional<LevelReturnConfig> Get(std::optional<std::string_view> content,
                                              std::string_view file_name);
  // Absent, with the reason put into `problem`, when the text is not JSON, or its draw pile or a
  // streak's reward is out of range.
  static std::optional<LevelReturnConfig> Read(std::string_view content, std::string& problem);

  // Whether a streak can pay this.
  static bool IsReward(std::string_view reward);

  void Bind(Lumbrix::JsonFields& fields);
  // Makes the streaks that would pay coins pay wild cards, for levels that pay no coins.
  void DisableBoosterCoins();

  int hand_count = 0;
  std::vector<std::string> streaks;  // one reward for each grade; the last one repeats
};

}  // namespace Quindle
