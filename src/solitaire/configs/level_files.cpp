#include "solitaire/configs/level_files.h"

#include "engine/core/log.h"
#include "framework/helpers/loader_helper.h"

namespace Quindle {
namespace {

constexpr char kDefaultStartFile[] = "assets/builds/common/tutorial_levels/default_config.json";

// What the names of the level's files begin with.
std::string Stem(int play_level, bool tutorial_level) {
  const std::string twin = fmt::format("assets/builds/common/tutorial_levels/{}_t", play_level);
  if (tutorial_level && LoaderHelper::IsAssetInMemory(twin + ".json")) return twin;
  return fmt::format("assets/builds/levels/{}", play_level);
}

// A file that is missing is nothing; one that is there and not JSON is named in the log, and
// refuses the level rather than leave it to play with what the designer did not mean.
bool IsJsonIfThere(const std::optional<std::string>& text, std::string_view file_name) {
  std::string problem;
  if (!text || JsonValue::Parse(*text, &problem)) return true;
  LogWarning(fmt::format("{}: it is not JSON: {}", file_name, problem));
  return false;
}

}  // namespace

LevelFiles LevelFiles::Read(int play_level, bool tutorial_level) {
  const std::string stem = Stem(play_level, tutorial_level);
  LevelFiles files{.play_level = play_level};
  if (const auto layout = LoaderHelper::GetText(stem + ".json")) {
    files.level_config = LevelConfig::Get(*layout, stem + ".json");
  }
  const auto balance =
      LevelReturnConfig::Get(LoaderHelper::TryGetText(stem + "_r.json"), stem + "_r.json");
  // A level is played with its balance or not at all.
  if (balance) {
    files.return_config = *balance;
  } else {
    files.level_config.reset();
  }
  const auto tutorial = LoaderHelper::TryGetText(stem + ".xlsx.json");
  files.tutorial_content = tutorial.value_or("");

  std::optional<std::string> switches = LoaderHelper::TryGetText(stem + "_config.json");
  const bool sound = IsJsonIfThere(tutorial, stem + ".xlsx.json") &&
                     IsJsonIfThere(switches, stem + "_config.json");
  if (!sound) files.level_config.reset();
  if (!switches) switches = LoaderHelper::TryGetText(kDefaultStartFile);
  if (const auto start = ParseJson<SolitaireStart>(switches.value_or(""))) {
    files.solitaire_start = *start;
  }
  return files;
}

const char* LevelFiles::Obstacle() const {
  if (!level_config || !chapter_config) return "message_out_of_level";
  return level_config->IsSupportVersion() ? nullptr : "message_low_version";
}

SolitaireStart LevelFiles::StartRecord(int play_bet) const {
  SolitaireStart start = solitaire_start;
  start.play_level = play_level;
  start.play_bet = play_bet;
  start.level_config = *level_config;
  start.level_return_config = return_config;
  start.chapter_config = *chapter_config;
  start.tutorial_content = tutorial_content;
  start.play_level_start = Time::Now();
  return start;
}

}  // namespace Quindle
