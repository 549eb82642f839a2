#pragma once

#include <string>
#include <vector>

#include "farm/boosters/ticket_booster_config.h"

namespace Quindle {

// A row of "store_config.csv": one product, and the card that sells it.
struct StoreItemConfig {
  // Whether it is a wide card of the store's upper block.
  bool IsPackage() const { return template_name.starts_with("store_item_big_"); }

  std::string template_name;
  std::string purchasing_id;
  // Listed from the start, rather than after the "more" card.
  bool default_visable = false;
  std::vector<TicketBoosterConfig> boosters;
};

}  // namespace Quindle
