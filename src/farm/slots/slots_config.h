#pragma once

#include <array>
#include <vector>

#include "farm/boosters/ticket_booster_config.h"

namespace Quindle {

// A row of "slots_config.csv": one outcome of a spin. The row alone decides the win; the symbols
// are made up afterwards to match it.
struct SlotsConfig {
  static constexpr int kSymbolCount = 6;

  static std::vector<SlotsConfig> Load();

  // Nine symbols, counted from 0, for the reels. Their middle row has the combination in a random
  // order; the rows above and below are decoration.
  std::vector<int> RandomConfig() const;

  // 1 to 6 is that symbol; all negative cells share a random one; 0 is one unlike the others.
  std::array<int, 3> pay_tables{};
  int probability = 0;
  // What it pays for each unit of the bet.
  int play_score = 0;
  std::vector<TicketBoosterConfig> boosters;
};

// A row of "slots_config_reward.csv": the prize for some ranks in rooms of some sizes. All bounds
// are inclusive.
struct SlotsRewardConfig {
  static std::vector<SlotsRewardConfig> Load();

  bool Covers(int rank, int room_size) const;

  int start_room_size = 0;
  int limit_room_size = 0;
  int start_rank = 0;
  int limit_rank = 0;
  std::vector<TicketBoosterConfig> boosters;
};

}  // namespace Quindle
