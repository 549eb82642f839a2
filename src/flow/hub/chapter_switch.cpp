/*
 * Moves the save from one chapter to the next and then shows the outcome. The constructor does the
 * bookkeeping on its own copy of the chapter records and writes them back at the end. ShowNewHub
 * only reads the name and reward kept from that, so it can run later and on a copy of the object.
 */
#include "flow/hub/chapter_switch.h"

#include "data/my_csv_helper.h"
#include "farm/rewards/booster_reward_scene.h"
#include "flow/hub/chapter_scene.h"
#include "flow/my_stack_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "server/synchronize_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// Only the table's first row counts. Without rows there is no reward, and the constructor then
// leaves the record's reward flag as it was.
std::optional<std::vector<BoosterConfig>> RewardOf(const ChapterConfig& chapter) {
  const auto table =
      LoaderHelper::TryGetText(chapter.room_bundles_thumbnails, "chapter_config.csv");
  const std::vector<CsvRow> rows = CsvTable::Parse(table.value_or(""));
  if (rows.empty()) return std::nullopt;
  return ToDefaultBoosterConfigs(MyCSVHelper::TicketBoosterConfigs(rows.front().Line(), 0));
}

// Adds a record if there is none. The reference points into the vector, so adding another record
// can invalidate it.
ChapterData& RecordOf(const ChapterConfig& chapter, std::vector<ChapterData>& records) {
  const auto found = std::ranges::find(records, chapter.identifier, &ChapterData::chapter);
  return found != records.end() ? *found
                                : records.emplace_back(ChapterData{.chapter = chapter.identifier});
}

}  // namespace

ChapterSwitch::ChapterSwitch(const ChapterConfig& finished, const ChapterConfig& next)
    : finished_name(finished.multi_language()) {
  std::vector<ChapterData> records = MySolitaireHelper::ChapterDatas();
  ChapterData& record = RecordOf(finished, records);
  if (const auto boosters = RewardOf(finished); boosters && !record.reward) {
    reward = Reward::Owe(*boosters);
    record.reward = true;
  }
  if (const int spare = record.play_stars - finished.star_number; spare > 0) {
    // With 23 stars in a chapter of 20, 3 move on and 20 stay. The finished record is changed
    // first, since looking up the next one may add to the vector and leave `record` dangling.
    record.play_stars -= spare;
    RecordOf(next, records).play_stars += spare;
  }
  MySolitaireHelper::UpdateChapterConfig(next);
  MySolitaireHelper::SaveChapters(records);
}

void ChapterSwitch::ShowNewHub() const {
  MyStackHelper::RestSolitaire();
  ChapterScene::Open()->PlayBackground();
  if (!reward) return;
  MyAudioHelper::PlaySound("chapter_reward");
  BoosterRewardScene::Open()->StartBoosters(
      Localize("chapter_reward_package_title"),
      Localize("chapter_reward_package_message", finished_name), Localize("btn_collect"), *reward,
      {}, [] { SynchronizeHelper::Get().Upload(false); });
}

}  // namespace Quindle
