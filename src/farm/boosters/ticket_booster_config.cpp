#include "farm/boosters/ticket_booster_config.h"

#include <cmath>

#include "framework/extensions/number_text.h"

namespace Quindle {
namespace {

std::int64_t Floor(float number) { return Lumbrix::TruncateClamped<int>(std::floor(number)); }

}  // namespace

BoosterConfig TicketBoosterConfig::ToDefaultBoosterConfig() const {
  return {booster, Floor(number), Floor(minute)};
}

std::vector<BoosterConfig> ToDefaultBoosterConfigs(
    const std::vector<TicketBoosterConfig>& tickets) {
  std::vector<BoosterConfig> boosters;
  for (const TicketBoosterConfig& ticket : tickets) {
    boosters.push_back(ticket.ToDefaultBoosterConfig());
  }
  return boosters;
}

}  // namespace Quindle
