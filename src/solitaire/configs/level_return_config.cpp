/*
 * Turns the text of a level's balance file into a record, or refuses it. Get deals with a missing
 * file and the logging, and passes any text on to Read, which parses it and then checks the
 * ranges. DisableBoosterCoins is a separate step that rewrites the streaks of a finished record in
 * place.
 */
#include "solitaire/configs/level_return_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/json/json_record.h"

namespace Quindle {

namespace {

constexpr int kDefaultHandCount = 30;
// The last streak repeats, so no level needs more than a few; the shipped ones hold at most five.
constexpr std::size_t kMostStreaks = 50;

}  // namespace

// The match is exact, so an empty reward is refused as well.
bool LevelReturnConfig::IsReward(std::string_view reward) {
  return reward == kWild || reward == kNormal || reward == kCoins;
}

LevelReturnConfig LevelReturnConfig::Default() { return {kDefaultHandCount, {kWild, kCoins}}; }

std::optional<LevelReturnConfig> LevelReturnConfig::Get(std::optional<std::string_view> content,
                                                        std::string_view file_name) {
  if (!content) return Default();
  std::string problem;
  std::optional<LevelReturnConfig> config = Read(*content, problem);
  if (!config) Engine::LogWarning(fmt::format("{}: {}", file_name, problem));
  return config;
}

// The first check that fails gives the reason; on success `problem` is left alone. The bounds
// themselves are allowed: 100 cards pass and 101 do not, 50 streaks pass and 51 do not. An empty
// list of streaks passes too.
std::optional<LevelReturnConfig> LevelReturnConfig::Read(std::string_view content,
                                                         std::string& problem) {
  std::string fault;
  std::optional<LevelReturnConfig> config = Lumbrix::ParseJson<LevelReturnConfig>(content, &fault);
  if (!config) {
    problem = "the balance is not JSON: " + fault;
  } else if (config->hand_count < 0 || config->hand_count > kMostHandCount) {
    problem =
        fmt::format("the draw pile of {} cards is not 0 to {}", config->hand_count, kMostHandCount);
  } else if (config->streaks.size() > kMostStreaks) {
    problem = fmt::format("{} streaks, more than {}", config->streaks.size(), kMostStreaks);
  } else if (!std::ranges::all_of(config->streaks, IsReward)) {
    problem = "a streak's reward is not wild, normal or coins";
  } else {
    return config;
  }
  return std::nullopt;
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
