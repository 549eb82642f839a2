/*
 * Reads what the emulator needs from a folder of designer's files: a level, the balance and
 * tutorial beside it, and its row in levels.csv. The texts come through ReadText, which limits
 * their size and takes off a byte order mark. An absent balance or tutorial has a fallback,
 * whereas a level or table that cannot be read, or content that fails its checks, throws an
 * EmulatorError that names the file. List supplies the level files in the order in which a batch
 * plays them.
 */
#include "debug/emulator/level_source.h"

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/log_helper.h"
#include "framework/json/json_value.h"
#include "platform/storage.h"

namespace Quindle {
namespace {

namespace fs = std::filesystem;

constexpr char kLevelExtension[] = ".json";
constexpr int kFewestDealt = 30;
constexpr size_t kFirstStreakColumn = 4;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // spreadsheets write one

// Each file is JSON, or a table of a line a level, so none is longer than the game reads.
std::optional<std::string> ReadText(const fs::path& file) {
  std::error_code absent;
  // On failure file_size returns the largest value of its type, which exceeds the limit. The test
  // of absent keeps a missing file from being called too long and leaves it to ReadExternal.
  if (fs::file_size(file, absent) > Lumbrix::JsonValue::kMostTextBytes && !absent) {
    // Shifting by 20 bits divides by 1,048,576 and so turns bytes into megabytes.
    throw EmulatorError(
        file, fmt::format("it is longer than {} MB", Lumbrix::JsonValue::kMostTextBytes >> 20));
  }
  std::optional<std::string> text = GetHost().storage().ReadExternal(file);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

// The row "12_a,3,40,0.5,coins,,wild" gives 40 cards, a rate of 0.5 and the streaks coins and
// wild. Nothing is returned for a malformed row, and ReadRow makes the error of it, since it knows
// the line's number.
std::optional<LevelRow> ParseRow(const std::string& line) {
  const std::vector<std::string> cells = StringExtension::Split(line, ',');
  if (cells.size() < kFirstStreakColumn) return std::nullopt;
  const std::optional<int> hand_count = ParseNumber<int>(cells[2]);
  const std::optional<float> rate = ParseNumber<float>(cells[3]);
  // The second cell must be an integer, but its value is not kept.
  if (!ParseNumber<int>(cells[1]) || !hand_count || !rate) return std::nullopt;
  // Written as a negated range so that a not-a-number fails as well; testing for below 0 or above
  // 1 would let it through.
  if (!(*rate >= 0 && *rate <= 1)) return std::nullopt;  // a share of the runs
  // The balance file that a batch writes from it must be one that the game plays.
  if (*hand_count < 0 || *hand_count > LevelReturnConfig::kMostHandCount) return std::nullopt;

  LevelRow row{*hand_count, *rate};
  for (size_t column = kFirstStreakColumn; column < cells.size(); ++column) {
    const std::string_view kind = StringExtension::Trim(cells[column]);
    // An empty cell is skipped, not refused, so a row may end in spare commas.
    if (kind.empty()) continue;
    // Put in lower case before IsReward sees it, so a cell may say Wild or wild.
    row.streaks.push_back(StringExtension::ToLower(kind));
    if (!LevelReturnConfig::IsReward(row.streaks.back())) return std::nullopt;
  }
  return row;
}

}  // namespace

// A row of 12 cards gives 30 and one of 45 gives 45. The field hand_count keeps the number from
// the row.
int LevelRow::level_hand_count() const { return std::max(hand_count, kFewestDealt); }

std::vector<fs::path> LevelSource::List(const fs::path& path) {
  // Anything that ends in .json is taken for a level file without a look at the disk; ReadLevel
  // finds out whether it can be read.
  if (path.extension() == kLevelExtension) return {path};
  std::error_code error;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
    if (entry.path().extension() == kLevelExtension) files.push_back(entry.path());
  }
  // If the folder cannot be opened, the iterator starts at its end and the loop does nothing.
  // Testing the error first gives the real reason instead of the message about an empty folder.
  if (error) throw EmulatorError(path, error.message());
  if (files.empty()) throw EmulatorError(path, "it holds no level files");
  // A directory is listed in no particular order. Sorting by number puts 2_x before 10_x, which
  // sorting by text would reverse, and the path decides between equal numbers.
  std::ranges::sort(
      files, {}, [](const fs::path& file) { return std::pair(LevelSource(file).Number(), file); });
  return files;
}

int LevelSource::Number() const {
  // The part before the first underscore counts: 12_a gives 12, and a name that does not start
  // with a number gives 0.
  return ParseNumber<int>(StringExtension::Split(Name(), '_').front()).value_or(0);
}

fs::path LevelSource::Beside(std::string_view suffix) const {
  return file.parent_path() / Name().append(suffix);
}

LevelConfig LevelSource::ReadLevel() const {
  const std::optional<std::string> text = ReadText(file);
  if (!text) throw EmulatorError(file, "it cannot be read");
  std::string problem;
  const std::optional<LevelConfig> level = LevelConfig::Read(*text, problem);
  if (!level) throw EmulatorError(file, problem);
  if (!level->IsSupportVersion()) throw EmulatorError(file, "it uses a kind that the tables lack");
  return *level;
}

LevelReturnConfig LevelSource::ReadBalance() const {
  const std::optional<std::string> text = ReadBeside(kReturnSuffix);
  // The default stands in only for a file that gives no text. One that is there but malformed
  // throws below, so the mistake is not hidden behind default values.
  if (!text) return LevelReturnConfig::Default();
  std::string problem;
  const std::optional<LevelReturnConfig> balance = LevelReturnConfig::Read(*text, problem);
  if (!balance) throw EmulatorError(Beside(kReturnSuffix), problem);
  return *balance;
}

std::string LevelSource::ReadTutorial() const {
  const std::optional<std::string> text = ReadBeside(kTutorialSuffix);
  std::string problem;
  // Parsed merely as a check; the text itself is returned, and it is empty when there is no
  // tutorial.
  if (text && !Lumbrix::JsonValue::Parse(*text, &problem)) {
    throw EmulatorError(Beside(kTutorialSuffix), "it is not JSON: " + problem);
  }
  return text.value_or("");
}

std::optional<std::string> LevelSource::ReadBeside(std::string_view suffix) const {
  return ReadText(Beside(suffix));
}

std::optional<LevelRow> LevelSource::ReadRow() const {
  const fs::path table = file.parent_path() / "levels.csv";
  const std::optional<std::string> text = ReadText(table);
  if (!text) {
    LogHelper::LogError("没有找到总关卡配置文件:levels.csv");
    throw EmulatorError(table, "it cannot be read");
  }
  const std::vector<std::string> lines = StringExtension::Split(*text, '\n');
  // Counts from 1 so that the error names the line as an editor shows it.
  for (size_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    // The comma marks the end of the name: without it, level 1 would also match the row of level
    // 10.
    if (!line.starts_with(Name() + ",")) continue;
    // The first row with the name decides. If it is malformed the call throws, even when a good
    // row for the same level follows.
    if (std::optional<LevelRow> row = ParseRow(line)) return row;
    throw EmulatorError(
        table, number,
        fmt::format("the row \"{}\" is not name,integer,cards,rate,rewards, with 0 to {} cards, "
                    "a rate of 0 to 1 and rewards of coins, normal or wild",
                    StringExtension::Trim(line), LevelReturnConfig::kMostHandCount));
  }
  // A level that the table does not list is no error; the batch leaves it out.
  return std::nullopt;
}

}  // namespace Quindle
