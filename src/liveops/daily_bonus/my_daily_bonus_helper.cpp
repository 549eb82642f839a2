/*
 * Decides whether the daily bonus board is due, opens it on the right day and set, and records the
 * claim once the boosters are received. StartDailyBonus works out the day from three values in the
 * save: the date of the last claim, the day reached and the current set. Opening the board does
 * not move the streak; RecordClaim does, from the callback. The rewards come from a table that
 * GetRewardSet filters by set.
 */
#include "liveops/daily_bonus/my_daily_bonus_helper.h"

#include "data/game_data_helper.h"
#include "data/my_csv_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/daily_bonus/daily_bonus_scene.h"
#include "platform/random.h"
#include "server/synchronize_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr const char* kGroup = "daily_bonus";
constexpr const char* kLastDate = "daily";
constexpr const char* kLastStreakDay = "number";
constexpr const char* kRewardSet = "reward_number";

constexpr int kRewardSets = 4;

// The first line gives the lowest level, and the second is a header.
struct DailyBonusTable {
  DailyBonusTable() {
    const std::vector<std::string> lines =
        StringExtension::Split(LoaderHelper::GetText("daily_bonus_config.csv").value_or(""), '\n');
    daily_bonus_level = CsvRow(lines.front()).Int(1);
    for (std::size_t line = 2; line < lines.size(); ++line) {
      const CsvRow row(lines[line]);
      if (row.Text(0).empty()) continue;
      daily_bonus_configs.push_back({row.Int(0), MyCSVHelper::TicketBoosterConfigs(row.Line(), 1)});
    }
  }

  int daily_bonus_level = 0;
  std::vector<DailyBonusConfig> daily_bonus_configs;
};

// The date as it was written. Converted to another time zone, that midnight could fall on the day
// before, and the same day would be paid again.
DateTime LastClaimDate() {
  // Without a 'T', find gives npos and substr keeps the whole text.
  const std::string text =
      GameDataHelper::Get().GetGroupValue(kGroup, kLastDate).AsText().value_or("");
  return JsonValue(text.substr(0, text.find('T'))).ToDateTime().Date();
}

// The set in use is not excluded, so the same one may be drawn again. Saving is left to the
// caller.
void DrawRewardSet() {
  GameDataHelper::Get().SetGroupValue(kGroup, kRewardSet,
                                      GetHost().random().Range(1, kRewardSets + 1));
}

// The date is the one on which the board opened, even if the claim comes after midnight. Day 3 is
// stored as 3, so tomorrow is day 4; day 7 is stored as 0, so tomorrow is day 1 of the set drawn
// here.
void RecordClaim(DateTime today, int day) {
  const bool week_done = day >= MyDailyBonusHelper::kDaysInStreak;
  if (week_done) DrawRewardSet();
  GameDataHelper& data = GameDataHelper::Get();
  data.SetGroupValue(kGroup, kLastDate, today);
  data.SetGroupValue(kGroup, kLastStreakDay, week_done ? 0 : day);
  data.Save();
  SynchronizeHelper::Get().Upload(false);
}

}  // namespace

bool MyDailyBonusHelper::StartDailyBonus(const ChapterConfig&) {
  if (MySolitaireHelper::GetPlayLevel() < PerWorld<DailyBonusTable>().daily_bonus_level)
    return false;

  const DateTime today = MySystemHelper::Now().Date();
  // Claimed on the 10th: on the 11th this is 1 and the streak goes on, on the 12th it is 2 and the
  // streak is broken.
  const int days_since_claim = (today - LastClaimDate()).Days();
  // Less than none after a journey west, or with the clock set back.
  if (days_since_claim <= 0) return false;

  const GameDataHelper& data = GameDataHelper::Get();
  const bool streak_broken = days_since_claim > 1;
  // Must come before the set is read below, or the board would show the old one.
  if (streak_broken) DrawRewardSet();
  const int days_claimed = streak_broken ? 0 : data.GetGroupValue(kGroup, kLastStreakDay).AsInt();
  // Keeps a damaged save within the week: a stored 6 gives day 7, and so does a stored 9.
  const int day = std::clamp(days_claimed, 0, kDaysInStreak - 1) + 1;
  const int set = std::clamp(data.GetGroupValue(kGroup, kRewardSet).AsInt(), 1, kRewardSets);

  MySceneManager::GetDefault()
      .Popup<DailyBonusScene>("daily_bonus_scene")
      ->StartDailyReward(set, day, [today, day] { RecordClaim(today, day); });
  return true;
}

std::vector<DailyBonusConfig> MyDailyBonusHelper::GetRewardSet(int daily_reward_dex) {
  std::vector<DailyBonusConfig> days = PerWorld<DailyBonusTable>().daily_bonus_configs;
  // This works on a copy, so the shared table keeps its other sets.
  std::erase_if(days,
                [&](const DailyBonusConfig& day) { return day.limit_level != daily_reward_dex; });
  return days;
}

}  // namespace Quindle
