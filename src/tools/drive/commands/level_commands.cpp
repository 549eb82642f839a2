// Starting a level straight from its files.

#include "flow/my_quindle_helper.h"
#include "flow/my_stack_helper.h"
#include "framework/json/json_record.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/common/files.h"
#include "solitaire/my_solitaire_helper.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

// The failure text in ReadLevel spells out the bets 1, 2 and 3, and finish-chapter checks the same
// range with its own number, so all three have to change together.
constexpr int kHighestBet = 3;

// The file beside the layout whose name ends in `suffix` instead of ".json".
std::optional<std::string> ReadCompanion(std::filesystem::path layout, std::string_view suffix) {
  // The path is taken by value because replace_extension changes it. For "a/12.json" and "_r.json"
  // it becomes "a/12" and then "a/12_r.json"; += on a path adds no separator.
  return Platform::ReadFile(layout.replace_extension() += suffix);
}

// The same, which must be JSON when it is there, as the game would have it.
std::optional<JsonValue> ReadJsonCompanion(const std::filesystem::path& layout,
                                           std::string_view suffix) {
  const std::optional<std::string> text = ReadCompanion(layout, suffix);
  // A missing file is no failure, only one that is there and cannot be parsed.
  if (!text) return std::nullopt;
  std::string problem;
  std::optional<JsonValue> json = JsonValue::Parse(*text, &problem);
  if (!json) throw Failure(fmt::format("the {} file is not JSON: {}", suffix, problem));
  return json;
}

// Every check happens here, before Play clears the screens, so a bad file or bet leaves the game
// where it was.
SolitaireStart ReadLevel(const std::filesystem::path& layout, Arguments& arguments) {
  const std::optional<std::string> text = Platform::ReadFile(layout);
  if (!text) throw Failure("cannot read " + layout.string());
  std::string problem;
  std::optional<LevelConfig> level = LevelConfig::Read(*text, problem);
  if (!level) throw Failure(problem);
  if (!level->IsSupportVersion()) throw Failure("it uses a kind that the card tables lack");

  SolitaireStart start;
  start.level_config = std::move(*level);
  const std::optional<std::string> balance_text = ReadCompanion(layout, "_r.json");
  // Without an _r.json file the default balance is used. One that is there but cannot be read
  // gives no balance and fails below, so a broken file is not quietly replaced by the default.
  const std::optional<LevelReturnConfig> balance =
      balance_text ? LevelReturnConfig::Read(*balance_text, problem) : LevelReturnConfig::Default();
  if (!balance) throw Failure(problem);
  start.level_return_config = *balance;
  start.play_bet = arguments.AtEnd() ? 1 : arguments.Integer();
  if (start.play_bet < 1 || start.play_bet > kHighestBet) throw Failure("the bet is 1, 2 or 3");
  // Every button starts switched on. Lesson binds its switches file afterwards, so that file can
  // still turn some off.
  start.step_more_available = start.wild_available = start.setting_available = true;
  start.streak_available = start.undo_available = true;
  return start;
}

void Play(Driver& driver, SolitaireStart start) {
  driver.Settle();
  // These three fields are set last and replace whatever a switches file has put there. The start
  // time is taken after Settle, so the wait does not count towards the level.
  start.chapter_config = MySolitaireHelper::GetDefaultChapterConfig();
  start.play_level = MySolitaireHelper::GetPlayLevel();
  start.play_level_start = Time::Now();
  MyStackHelper::RestSolitaire();
  // The old screens have to go before the new one opens, or Clear would take the play scene away
  // with them.
  MySceneManager::GetFront().Clear();
  MyQuindleHelper::OpenPlayScene(start);
  driver.Step();
}

void Level(Driver& driver, Arguments& arguments) {
  const std::filesystem::path layout = driver.FindFile(arguments.Word());
  Play(driver, ReadLevel(layout, arguments));
}
DRIVE_COMMAND(Level, "level",
              "FILE [BET]: starts that layout, with its _r.json and every button, at no price");

void JackpotLevel(Driver& driver, Arguments& arguments) {
  // The arguments are read from left to right: first the prize, then the file, and ReadLevel takes
  // what is left as the bet. "5000 12.json 2" is a prize of 5000 at bet 2.
  const int prize = arguments.Integer();
  SolitaireStart start = ReadLevel(driver.FindFile(arguments.Word()), arguments);
  start.jackpot = prize;
  Play(driver, std::move(start));
}
DRIVE_COMMAND(JackpotLevel, "jackpot-level", "PRIZE FILE [BET]: the same with a jackpot card");

void Lesson(Driver& driver, Arguments& arguments) {
  const std::filesystem::path layout = driver.FindFile(arguments.Word());
  SolitaireStart start = ReadLevel(layout, arguments);
  // Called only for its failure: a script that is not JSON stops the command here. The level
  // itself gets the plain text, which is empty when there is no such file.
  ReadJsonCompanion(layout, ".xlsx.json");
  start.tutorial_content = ReadCompanion(layout, ".xlsx.json").value_or("");
  if (const auto switches = ReadJsonCompanion(layout, "_config.json")) {
    // The fields point into switches, which lives until the end of this block. Binding comes after
    // ReadLevel so that the file overrides the defaults set there.
    JsonFields fields(&*switches);
    start.Bind(fields);
  }
  Play(driver, std::move(start));
}
DRIVE_COMMAND(Lesson, "lesson", "FILE [BET]: the same with its tutorial script and its switches");

}  // namespace
}  // namespace Drive
