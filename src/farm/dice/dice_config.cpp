/*
 * Turns the dice event's table into settings and works out from them when the event runs.
 * LoadedDiceConfig parses the table as it is built and logs the settings in force, and Get hands
 * out the parsed result from there.
 */
#include "farm/dice/dice_config.h"

#include "data/my_csv_helper.h"
#include "engine/engine.h"
#include "framework/extensions/date_time_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"

namespace Quindle {
namespace {

enum Line { kChapter, kStartDay, kHours, kHeader, kFirstChest };

struct LoadedDiceConfig {
  LoadedDiceConfig() {
    if (const auto table = LoaderHelper::GetText("dice_config.csv")) {
      config = DiceConfig::Parse(*table);
    }
    LogHelper::LogFormat("配置信息为,章节要求={0},开始天数={1},持续时间={2}", config.chapter_dex,
                         config.start_days, config.running_hours);
  }

  DiceConfig config;
};

}  // namespace

const DiceConfig& DiceConfig::Get() { return PerWorld<LoadedDiceConfig>().config; }

DiceConfig DiceConfig::Parse(std::string_view table) {
  std::vector<std::string> lines = StringExtension::Split(table, '\n');
  // A short table is padded to four lines, so the fixed rows below can be indexed without a check.
  if (lines.size() < kFirstChest) lines.resize(kFirstChest);

  DiceConfig config;
  config.chapter_dex = StringExtension::ReadSplit32(lines[kChapter], 1);
  config.start_days = StringExtension::ReadSplit32(lines[kStartDay], 1);
  config.running_hours = StringExtension::ReadSplit32(lines[kHours], 1);
  // The chests end at the first blank line; a row whose node is not positive is skipped.
  for (size_t i = kFirstChest; i < lines.size() && !StringExtension::Trim(lines[i]).empty(); ++i) {
    const int node = StringExtension::ReadSplit32(lines[i], 0);
    if (node <= 0) continue;
    config.reward_booster_configs.push_back(
        {node, ToDefaultBoosterConfigs(MyCSVHelper::TicketBoosterConfigs(lines[i], 1))});
  }
  return config;
}

DiceConfig::Window DiceConfig::WindowOf(DateTime now, TimeSpan offset) const {
  // With start_days 5, running_hours 96 and an offset of 8 hours, the window runs from Friday
  // 08:00 to Tuesday 08:00.
  const DateTime start = DateTimeExtensions::WeekStartMonday(now).AddDays(start_days - 1) + offset;
  return {start, start.AddHours(running_hours)};
}

}  // namespace Quindle
