#pragma once

#include <string>
#include <vector>

#include "farm/boosters/ticket_booster_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

// The base of the cards that sell a package of boosters, in the store and in sales.
class ProductCard : public Component {
 protected:
  // Shows the amounts, writes the price on the button at `button_path`, and makes that start the
  // purchase. The card hears nothing of the outcome: the delivery handler grants the boosters.
  void Offer(const std::string& purchasing_id, const std::vector<TicketBoosterConfig>& contents,
             const std::string& button_path);
};

}  // namespace Quindle
