/*
 * Turns fractional table amounts into whole booster amounts. InCoins multiplies coins by the value
 * of a ticket and rounds them up by a table of steps, while other boosters are only rounded down.
 * The conversions built on it differ in the ticket value and the table that they pass.
 */
#include "farm/boosters/ticket_booster_config.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "data/my_csv_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "framework/extensions/number_text.h"

namespace Quindle {
namespace {

// Amounts of at least `from` are rounded up to a multiple of `step`.
struct Rounding {
  std::int64_t from;
  std::int64_t step;
};

// Each table rises by `from`, because InCoins keeps the last row that matches.
constexpr Rounding kRewardRounding[] = {{0, 500}};
constexpr Rounding kDiceRounding[] = {{0, 50}, {1000, 100}};
constexpr Rounding kPurchaseRounding[] = {{0, 500}, {10'000, 1000}, {40'000, 5000}};
constexpr float kLeastPurchaseTicket = 2500;

std::int64_t Floor(float number) { return Lumbrix::TruncateClamped<int>(std::floor(number)); }

BoosterConfig InCoins(const TicketBoosterConfig& config, float ticket,
                      std::span<const Rounding> roundings = {}) {
  BoosterConfig reward = config.ToDefaultBoosterConfig();
  if (reward.booster != MyConstHelper::kBoosterCoins) return reward;
  // Multiplies the fractional number, not the floored one: 0.5 at 2500 a ticket gives 1250 coins
  // rather than 0.
  const std::int64_t coins = Floor(config.number * ticket);
  std::int64_t step = 1;
  for (const Rounding& rounding : roundings) {
    if (coins >= rounding.from) step = rounding.step;
  }
  // Rounds up in integers: 1020 coins under kDiceRounding take the step 100, and (1020 + 99) / 100
  // * 100 is 1100. Without a table the step of 1 changes nothing.
  reward.number = (coins + step - 1) / step * step;
  return reward;
}

}  // namespace

BoosterConfig TicketBoosterConfig::ToDefaultBoosterConfig() const {
  return {booster, Floor(number), Floor(minute)};
}

BoosterConfig TicketBoosterConfig::ToNormalBoosterConfig() const {
  return InCoins(*this, MyCSVHelper::TicketMultiple());
}

BoosterConfig TicketBoosterConfig::ToBoosterConfig() const {
  return InCoins(*this, MyCSVHelper::TicketMultiple(), kRewardRounding);
}

BoosterConfig TicketBoosterConfig::ToDiceBoosterConfig() const {
  return InCoins(*this, MyCSVHelper::TicketMultiple(), kDiceRounding);
}

BoosterConfig TicketBoosterConfig::ToPurchaseBoosterConfig() const {
  const float ticket = std::max(MyCSVHelper::TicketMultiple(), kLeastPurchaseTicket);
  return InCoins(*this, ticket, kPurchaseRounding);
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
