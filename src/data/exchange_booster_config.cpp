#include "data/exchange_booster_config.h"

#include <cmath>

#include "data/my_csv_helper.h"
#include "framework/extensions/number_text.h"

namespace Quindle {

std::int64_t ExchangeBoosterConfig::BoosterCoinNumber() const {
  const float coins = coins_number * MyCSVHelper::TicketMultiple();
  return Lumbrix::TruncateClamped<std::int64_t>(std::floor(coins));
}

}  // namespace Quindle
