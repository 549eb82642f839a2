/*
 * Parses the free and gold wheel tables into slices, and works out the larger prizes that a video
 * earns. Both tables share ReadSlice, which differs between them just in its starting column.
 */
#include "farm/wheel/wheel_config.h"

#include <algorithm>

#include "data/my_csv_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/lumbrix.h"

namespace Quindle {
namespace {

constexpr float kCoinsRaise = 1000;
constexpr float kBoosterRaise = 1;

// The prizes start right after the weight: at column 1 in the free table, and at column 2 in the
// gold one, whose column 0 is the product.
WheelConfig ReadSlice(const CsvRow& row, int weight_column) {
  return {row.Float(weight_column),
          MyCSVHelper::TicketBoosterConfigs(row.Line(), weight_column + 1)};
}

}  // namespace

std::vector<WheelConfig> WheelConfig::Parse(std::string_view table) {
  std::vector<WheelConfig> slices;
  for (const CsvRow& row : CsvTable::Parse(table)) slices.push_back(ReadSlice(row, 0));
  return slices;
}

std::vector<SuperWheelConfig> SuperWheelConfig::Parse(std::string_view table) {
  std::vector<SuperWheelConfig> wheels;
  for (const CsvRow& row : CsvTable::Parse(table)) {
    const std::string product = row.Text(0);
    // It would pass for a free wheel, which is followed by a gold one, for ever.
    if (product.empty()) continue;
    auto wheel = std::ranges::find(wheels, product, &SuperWheelConfig::purchasing_id);
    // Takes the iterator that insert returns, as growing the vector may invalidate the old one.
    // Rows of products A, B, A give wheel A two slices and wheel B one.
    if (wheel == wheels.end()) wheel = wheels.insert(wheel, {product, {}});
    wheel->wheel_configs.push_back(ReadSlice(row, 1));
  }
  return wheels;
}

std::vector<WheelConfig> SuperWheelConfig::RaisedSlices() const {
  // Works on a copy, so that raising twice does not add up. 10000 coins become 11000, and 20 of
  // another booster become 21.
  std::vector<WheelConfig> slices = wheel_configs;
  for (WheelConfig& slice : slices) {
    for (TicketBoosterConfig& prize : slice.boosters) {
      prize.number += prize.booster == MyConstHelper::kBoosterCoins ? kCoinsRaise : kBoosterRaise;
    }
  }
  return slices;
}

}  // namespace Quindle
