/*
 * Reads reward packages out of CSV rows and answers lookups from two tables. The Tables
 * constructor loads both of them, and the lookups then work on the instance that PerWorld gives. A
 * package always takes the same path: TicketBoosterConfigs turns a run of cells into a list of
 * boosters, for this class's own table as well as for callers that hold a line of another one.
 */
#include "data/my_csv_helper.h"

#include <map>

#include "farm/boosters/my_const_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/lumbrix.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

struct Tables {
  Tables() {
    for (const CsvRow& row : CsvTable::Load("exchange_booster_config.csv")) {
      exchange_booster_configs.push_back({{row.Text(1)}, row.Float(2), row.Int(3)});
    }
    // The first row of a repeated name counts.
    for (const CsvRow& row : CsvTable::Load("play_bonus_config.csv")) {
      // Column 0 holds the group's name, so the package starts in column 1. emplace leaves an
      // entry that is already there untouched.
      normal_booster_configs.emplace(row.Text(0), MyCSVHelper::TicketBoosterConfigs(row.Line(), 1));
    }
  }

  std::vector<ExchangeBoosterConfig> exchange_booster_configs;
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::vector<TicketBoosterConfig>, std::less<>> normal_booster_configs;
};

}  // namespace

std::vector<TicketBoosterConfig> MyCSVHelper::TicketBoosterConfigs(std::string_view booster_line,
                                                                   int start) {
  const CsvRow row{std::string(booster_line)};
  std::vector<TicketBoosterConfig> rewards;
  int column = start;
  // Booster and column advance together, so the order of kBoosters has to match the order of the
  // columns.
  for (const char* booster : MyConstHelper::kBoosters) {
    // Only coins may have a fraction.
    const float number = column == start ? row.Float(column) : static_cast<float>(row.Int(column));
    // With start 1, a line that begins x,100,0,2 gives 100 of the first booster, none of the
    // second and 2 of the third.
    if (number > 0) rewards.emplace_back(booster, number);
    ++column;
  }
  return rewards;
}

std::optional<std::vector<TicketBoosterConfig>> MyCSVHelper::BoosterConfigs(
    std::string_view booster_group) {
  const auto& groups = PerWorld<Tables>().normal_booster_configs;
  const auto found = groups.find(booster_group);
  return found == groups.end() ? std::nullopt : std::optional(found->second);
}

float MyCSVHelper::TicketMultiple() {
  return static_cast<float>(MySolitaireHelper::GetDefaultChapterConfig().level_tickets);
}

const std::vector<ExchangeBoosterConfig>& MyCSVHelper::ExchangeBoosterConfigs() {
  return PerWorld<Tables>().exchange_booster_configs;
}

}  // namespace Quindle
