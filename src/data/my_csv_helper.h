#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/exchange_booster_config.h"
#include "farm/boosters/ticket_booster_config.h"

namespace Quindle {

// Reads the way in which all reward tables write a package of boosters, and two such tables.
class MyCSVHelper {
 public:
  // The rewards in the seven columns from `start` on: coins, free plays, wilds, undos, more steps,
  // slot tokens, dice. Cells that hold nothing above 0 are left out.
  static std::vector<TicketBoosterConfig> TicketBoosterConfigs(std::string_view booster_line,
                                                               int start);

  // A one-off reward of "play_bonus_config.csv", such as "rate_game"; absent without a row.
  static std::optional<std::vector<TicketBoosterConfig>> BoosterConfigs(
      std::string_view booster_group);

  // The price of a level in the player's chapter, by which some tables scale their coins.
  static float TicketMultiple();

  static const std::vector<ExchangeBoosterConfig>& ExchangeBoosterConfigs();
};

}  // namespace Quindle
