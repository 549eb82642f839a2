#include "solitaire/configs/level_files.h"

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

std::optional<SolitaireStart> ReadSwitches(std::string_view file_name) {
  return ParseJson<SolitaireStart>(LoaderHelper::TryGetText(file_name).value_or(""));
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
  files.tutorial_content = LoaderHelper::TryGetText(stem + ".xlsx.json").value_or("");

  std::optional<SolitaireStart> switches = ReadSwitches(stem + "_config.json");
  if (!switches) switches = ReadSwitches(kDefaultStartFile);
  if (switches) files.solitaire_start = std::move(*switches);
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
