/*
 * Works out the player's current chapter and next level from the save document and the chapter
 * table. Chapter records are read as a whole list, changed, written back whole and saved, while
 * the level counters, the bet and the current chapter are only set in the document. A level is
 * chosen from the count in the chapter's record: first the chapter's own range in order, then
 * random replays that prefer levels without stars.
 */
#include "solitaire/my_solitaire_helper.h"

#include "data/sane_count.h"
#include "framework/extensions/normal_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"

namespace Quindle {
namespace {

constexpr char kChapterTableFile[] = "Assets/Builds/configs/play_chapters.xlsx.json";

constexpr char kLevelGroup[] = "play_levels";
constexpr char kPlayLevel[] = "play_level";
constexpr char kPlayBet[] = "play_bet";
constexpr char kWinNumber[] = "win_number";
constexpr char kLevelDatas[] = "level_datas";
constexpr char kPlayChapter[] = "play_chapter";
constexpr char kPlayChapters[] = "play_chapters";

// A missing file or one that does not parse is replaced by an empty value, not reported. Each
// chapter is also told its place in the table, counted from 0.
std::vector<ChapterConfig> ReadChapterTable() {
  const JsonValue rows =
      JsonValue::Parse(LoaderHelper::GetText(kChapterTableFile).value_or("")).value_or(JsonValue());
  std::vector<ChapterConfig> chapters;
  for (const JsonValue& row : rows.Items()) {
    chapters.push_back(ChapterConfig::FromRow(row, static_cast<int>(chapters.size())));
  }
  return chapters;
}

// The initializer does the reading, so the table is loaded at the moment PerWorld first makes this
// object.
struct ChapterTable {
  std::vector<ChapterConfig> chapters = ReadChapterTable();
};

// Absent past the end of the table.
std::optional<ChapterConfig> ChapterAt(std::vector<ChapterConfig>::const_iterator place) {
  if (place == MySolitaireHelper::chapter_configs().end()) return std::nullopt;
  // A copy is handed out, so the result stays valid when the table is loaded again.
  return *place;
}

// The iterator belongs to the shared table and must not be kept across LoadChapterConfigs.
auto FindChapter(std::string_view identifier) {
  return std::ranges::find(MySolitaireHelper::chapter_configs(), identifier,
                           &ChapterConfig::identifier);
}

bool IsUsable(const ChapterConfig& chapter) {
  return chapter.AssetAvailable() && chapter.VersionAvailable();
}

void CountUp(const char* key) {
  GameDataHelper& data = GameDataHelper::Get();
  data.SetGroupValue(kLevelGroup, key, data.GetGroupValue(kLevelGroup, key).ToNumber() + 1);
}

// Changes the chapter's record, which is made when missing, and saves.
ChapterData EditChapter(std::string_view identifier,
                        const std::function<void(ChapterData&)>& change) {
  std::vector<ChapterData> records = MySolitaireHelper::ChapterDatas();
  auto record = std::ranges::find(records, identifier, &ChapterData::chapter);
  // Inserting can move the list's storage, so `record` is taken anew from the result of the
  // insertion.
  if (record == records.end()) record = records.insert(record, {std::string(identifier)});
  // The change works on this local list, which then overwrites the stored one. A chapter edit made
  // from inside `change` would therefore be lost.
  change(*record);
  MySolitaireHelper::SaveChapters(records);
  return *record;
}

}  // namespace

const std::vector<ChapterConfig>& MySolitaireHelper::chapter_configs() {
  return PerWorld<ChapterTable>().chapters;
}

void MySolitaireHelper::LoadChapterConfigs() {
  // This replaces the contents of the vector that chapter_configs() returns, so references to
  // single chapters and iterators from before the call are no longer valid.
  PerWorld<ChapterTable>().chapters = ReadChapterTable();
}

int MySolitaireHelper::GetPlayLevel(Document document) {
  return SaneCount(document.GetGroupValue(kLevelGroup, kPlayLevel, 1).ToInt());
}

void MySolitaireHelper::SetPlayLevel() { CountUp(kPlayLevel); }

void MySolitaireHelper::SetPlayLevel(int play_level) {
  GameDataHelper::Get().SetGroupValue(kLevelGroup, kPlayLevel, play_level);
}

int MySolitaireHelper::LevelBet() {
  return GameDataHelper::Get().GetGroupValue(kLevelGroup, kPlayBet).ToInt();
}

void MySolitaireHelper::UpdateBet(int bet) {
  GameDataHelper::Get().SetGroupValue(kLevelGroup, kPlayBet, bet);
}

void MySolitaireHelper::LevelCompleted() { CountUp(kWinNumber); }

void MySolitaireHelper::LevelOver(int play_level, int level_star) {
  // The level number becomes a text key, and RandomPlayLevel looks for the stars under the same
  // form of key.
  GameDataHelper::Get().SetGroup2Value(kLevelGroup, kLevelDatas, std::to_string(play_level),
                                       level_star);
}

std::optional<ChapterConfig> MySolitaireHelper::GetPlayChapterConfig(Document document) {
  const std::string identifier = document.GetValue(kPlayChapter).ToText().value_or("");
  // No stored name means the first chapter, which is where a new document starts. An unknown name
  // finds the end of the table and so gives nothing, as does an empty table.
  return ChapterAt(identifier.empty() ? chapter_configs().begin() : FindChapter(identifier));
}

ChapterConfig MySolitaireHelper::GetDefaultChapterConfig() {
  const std::vector<ChapterConfig>& chapters = chapter_configs();
  if (chapters.empty()) return {};
  // When the document names a chapter that the table lacks, the last chapter stands in. It still
  // has to be usable, or the first one is returned, which is not tested itself.
  const ChapterConfig chapter = GetPlayChapterConfig().value_or(chapters.back());
  return IsUsable(chapter) ? chapter : chapters.front();
}

void MySolitaireHelper::UpdateChapterConfig(const ChapterConfig& play_chapter) {
  GameDataHelper::Get().SetValue(kPlayChapter, play_chapter.identifier);
}

std::optional<ChapterConfig> MySolitaireHelper::GetNextChapterConfig() {
  // Table order decides, so an earlier chapter left incomplete comes before later ones. Each test
  // reads the records from the document again.
  return ChapterAt(std::ranges::find_if_not(chapter_configs(), &ChapterCompleted));
}

std::optional<ChapterConfig> MySolitaireHelper::GetNextChapterConfig(
    const ChapterConfig& play_chapter) {
  const auto place = FindChapter(play_chapter.identifier);
  // The test for the end keeps the step forward within the table. After the last chapter the step
  // lands on the end, which ChapterAt turns into nothing.
  return ChapterAt(place == chapter_configs().end() ? chapter_configs().begin() : place + 1);
}

std::optional<ChapterConfig> MySolitaireHelper::ChapterToOpen(const ChapterConfig& chapter_config) {
  std::optional<ChapterConfig> next = GetNextChapterConfig();
  // If the third chapter is passed while the second is incomplete, the second is returned. While
  // the passed chapter is itself the first incomplete one, there is nothing to open.
  if (next && next->identifier != chapter_config.identifier && IsUsable(*next)) return next;
  return std::nullopt;
}

void MySolitaireHelper::DebugChapter(std::string_view chapter) {
  const auto target = FindChapter(chapter);
  if (target == chapter_configs().end()) return;
  // This only sets the value. The save in SaveChapters below stores it together with the records.
  UpdateChapterConfig(*target);
  std::vector<ChapterData> records;
  for (auto earlier = chapter_configs().begin(); earlier != target; ++earlier) {
    // Exactly the required stars are enough, because ChapterCompleted accepts equality.
    records.push_back({earlier->identifier, earlier->star_number});
  }
  SaveChapters(records);
}

std::vector<ChapterData> MySolitaireHelper::ChapterDatas(Document document) {
  auto records = FromJson<std::vector<ChapterData>>(document.GetValue(kPlayChapters));
  // The records are read from the document only here, so every use of them gets counts that went
  // through SaneCount.
  for (ChapterData& record : records) {
    record.play_stars = SaneCount(record.play_stars);
    record.play_level = SaneCount(record.play_level);
  }
  return records;
}

ChapterData MySolitaireHelper::GetChapterData(const ChapterConfig& chapter_config,
                                              Document document) {
  return NormalExtensions::Find(ChapterDatas(document), [&](const ChapterData& record) {
    return record.chapter == chapter_config.identifier;
  });
}

void MySolitaireHelper::SaveChapters(const std::vector<ChapterData>& chapters) {
  GameDataHelper::Get().SetValue(kPlayChapters, ToJson(chapters));
  GameDataHelper::Get().Save();
}

bool MySolitaireHelper::ChapterCompleted(const ChapterConfig& chapter_config) {
  const ChapterData record = GetChapterData(chapter_config);
  // A chapter without a record comes back with an empty name. Without that test, a chapter that
  // requires 0 stars would count as completed before it was played.
  return !record.chapter.empty() && record.play_stars >= chapter_config.star_number;
}

bool MySolitaireHelper::ComingSoon() { return !GetNextChapterConfig(); }

void MySolitaireHelper::UpdateChapterConfig(std::string_view chapter, int play_star) {
  // Unlike the overload that takes a ChapterConfig, this leaves the choice of the current chapter
  // alone.
  EditChapter(chapter, [&](ChapterData& record) { record.play_stars += play_star; });
}

void MySolitaireHelper::PlayChapter(const ChapterConfig& chapter_config) {
  EditChapter(chapter_config.identifier, [](ChapterData& record) { ++record.play_level; });
}

void MySolitaireHelper::RewaredChapter(const ChapterConfig& chapter_config) {
  EditChapter(chapter_config.identifier, [](ChapterData& record) { record.reward = true; });
}

bool MySolitaireHelper::IsRewardChapter(const ChapterConfig& chapter_config) {
  return GetChapterData(chapter_config).reward;
}

MySolitaireHelper::Totals MySolitaireHelper::UpdateLevelStar() {
  Totals totals;
  for (const ChapterData& record : ChapterDatas()) {
    totals.level_star = SaneCount(totals.level_star + record.play_stars);
    totals.play_level = SaneCount(totals.play_level + record.play_level);
  }
  return totals;
}

MySolitaireHelper::Choice MySolitaireHelper::RandomChapter(const ChapterConfig& chapter_config) {
  // The empty edit fetches the record, but it also makes a missing one and saves the document, so
  // asking for a choice is not free of effects.
  const int started = EditChapter(chapter_config.identifier, [](ChapterData&) {}).play_level;
  // With levels 11 to 15, counts of 0 to 4 give 11 to 15 in turn, and from 5 on a replay is drawn.
  // Counting the start with PlayChapter before this choice would skip a level.
  if (started <= chapter_config.level_end - chapter_config.level_start) {
    return {chapter_config.level_start + started, true};
  }
  return {RandomPlayLevel(chapter_config.level_end), false};
}

int MySolitaireHelper::RandomPlayLevel(int level_limit) {
  const JsonValue stars = GameDataHelper::Get().GetGroupValue(kLevelGroup, kLevelDatas);
  // The range starts at 1 and not at the chapter's first level, so replays reach back into earlier
  // chapters. A limit below 1 is raised so that the range cannot run backwards.
  const std::vector<int> all = NormalExtensions::StartToEnd(1, std::max(level_limit, 1));
  std::vector<int> without_stars = all;
  // With a limit of 5 and stars on levels 1, 2 and 4, the draw is between 3 and 5.
  std::erase_if(without_stars, [&](int level) { return stars[std::to_string(level)].ToInt() > 0; });
  return NormalExtensions::RandomOne(without_stars.empty() ? all : without_stars);
}

LevelFiles MySolitaireHelper::RandomPlayLevel() {
  // A document from a version with other chapters plays on in the chapter that the hub shows.
  const ChapterConfig chapter = GetPlayChapterConfig().value_or(GetDefaultChapterConfig());
  const auto [play_level, tutorial_level] = RandomChapter(chapter);
  LogHelper::LogWarningFormat("本次关卡数据：{0}，是否考虑教程关卡：{1}", play_level,
                              tutorial_level);
  LevelFiles files = PlayLevel(play_level, tutorial_level);
  // The files are read by level number alone, so the chapter has to be added afterwards.
  files.chapter_config = chapter;
  return files;
}

}  // namespace Quindle
