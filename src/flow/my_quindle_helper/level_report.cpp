/*
 * Turns a finished level into one flat row and hands it to AzureTableHelper. The row joins facts
 * fixed at the start of the level, its result, and details of the device, under keys made from the
 * UTC time, the level and the player.
 */
#include <cmath>

#include <fmt/format.h>

#include "data/game_data_helper.h"
#include "flow/my_quindle_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "platform/device.h"
#include "server/azure_table_helper.h"
#include "solitaire/configs/solitaire_result.h"
#include "solitaire/configs/solitaire_start.h"

namespace Quindle {
namespace {

// How often each was used, as JSON text; empty when none was.
std::string BoosterUses(const std::vector<std::string>& play_boosters) {
  // Stays null until the first booster is set, which is how an empty list ends as empty text. The
  // uses x, y, x give x 2 and y 1.
  JsonValue uses;
  for (const std::string& booster : play_boosters) uses.Set(booster, uses[booster].AsInt() + 1);
  return uses.IsNull() ? "" : uses.Serialize();
}

}  // namespace

JsonValue MyQuindleHelper::PlayLevelResultRow(const SolitaireStart& solitsire_start,
                                              const SolitaireResult& solitaire_result) {
  // Read once for both keys. Two readings around midnight could pair one day's partition with the
  // other day's hour.
  const DateTime now = MySystemHelper::UtcNow();
  JsonValue row;
  // Month 3, day 5 and level 12 give a key ending in -03-05_12, so a partition holds one level's
  // results for one UTC day.
  row.Set("PartitionKey", fmt::format("{:02}-{:02}-{:02}_{}", now.Year(), now.Month(), now.Day(),
                                      solitsire_start.play_level));
  // The table's keys have no minute in them.
  row.Set("RowKey", fmt::format("{:02}_{:02}_{}", now.Hour(), now.Second(),
                                GameDataHelper::Get().GetPlayerId()));
  row.Set("booster_coins", solitaire_result.booster_coins);
  row.Set("remain_hand", solitaire_result.remain_hand);
  row.Set("level_hand", solitaire_result.level_hand);
  row.Set("level_star", solitaire_result.level_star);
  row.Set("level_tickets", solitaire_result.level_tickets);
  row.Set("streak_number", solitaire_result.streak_number);
  row.Set("level_completed", solitaire_result.level_completed);
  row.Set("platform", GetHost().device().platform_name);
  row.Set("tutorial_level", solitsire_start.tutorial_content.empty() ? "normal" : "tutorial");
  row.Set("version", GetHost().device().app_version);
  row.Set("installer", GetHost().device().installer);
  row.Set("boosters", BoosterUses(solitaire_result.play_boosters));
  // Rounded to a whole number; by default nearbyint takes halves to the even side, so 62.5 becomes
  // 62.
  row.Set("play_level_time", std::nearbyint(Time::Now() - solitsire_start.play_level_start));
  row.Set("install_mode", GetHost().device().install_mode);
  row.Set("player_quit", solitaire_result.player_quit);
  return row;
}

void MyQuindleHelper::UploadSolitaireResult(const SolitaireStart& solitsire_start,
                                            const SolitaireResult& solitaire_result) {
  AzureTableHelper::Get().Report("PlayLevelResult",
                                 PlayLevelResultRow(solitsire_start, solitaire_result));
}

}  // namespace Quindle
