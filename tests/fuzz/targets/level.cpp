// A level's files, as one object whose keys are the endings of their names.

#include <set>

#include "engine/core/view.h"
#include "framework/json/json_value.h"
#include "fuzz/game_run.h"
#include "platform/common/files.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/right_hand_system.h"
#include "tools/drive/screens.h"

namespace Fuzz {
namespace {

using namespace Quindle;
namespace fs = std::filesystem;

constexpr const char* kEndings[] = {".json", "_r.json", ".xlsx.json", "_config.json"};
constexpr std::string_view kBalanceEnding = "_r.json";
constexpr const char* kButtons[] = {"**/left_hand", "**/left_hand", "**/undo_btn", "**/wild_btn",
                                    "**/step_btn"};
constexpr int kMoves = 12;
// The deal and the plays wait a frame here and there for each card, so the coarse frames of the
// other targets would make a long draw pile seem stuck.
constexpr double kFrameSeconds = 1.0 / 20;
// The campaign's levels are large and much alike; those of the driver scripts each show one thing.
constexpr int kOneShippedLevelIn = 25;

std::string Gather(const fs::path& balance_file) {
  std::string stem = balance_file;
  stem.resize(stem.size() - kBalanceEnding.size());
  JsonValue files;
  for (const char* ending : kEndings) {
    const auto content = JsonValue::Parse(Platform::ReadFile(stem + ending).value_or(""));
    if (content) files.Set(ending, *content);
  }
  return files.Serialize();
}

Inputs LevelSeeds() {
  Inputs seeds;
  const auto add = [&seeds](const fs::path& folder, int one_in) {
    int count = 0;
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
      if (!file.string().ends_with(kBalanceEnding)) continue;
      if (count++ % one_in == 0) seeds.push_back(Gather(file));
    }
  };
  add(TestsFolder() / "play", 1);
  add(TestsFolder() / "../content", kOneShippedLevelIn);
  return seeds;
}

// A card that fits, or else any that is uncovered.
Ref<Poker> ChooseCard(const SolitaireBoard& board, Platform::Random& random) {
  std::vector<Ref<Poker>> cards = board.top_desk_pokers;
  random.Shuffle(cards);
  for (const Ref<Poker>& card : cards) {
    if (board.right_hand_system->EatingPoker(*card)) return card;
  }
  return cards.empty() ? nullptr : cards.front();
}

void PlayALittle(GameRun& game) {
  Platform::Random random(1);
  for (int move = 0; move < kMoves; ++move) {
    const Ref<SolitaireBoard> board = Drive::TopScreen().InChildren<SolitaireBoard>();
    if (!board) return;
    if (const Ref<Poker> card = random.Range(0, 2) ? ChooseCard(*board, random) : nullptr) {
      game.TapIfShown(card->node());
    } else {
      game.TapIfShown(kButtons[random.Range(0, static_cast<int>(std::size(kButtons)))]);
    }
  }
}

void RunLevel(const std::string& input) {
  const JsonValue all = JsonValue::Parse(input).value_or(JsonValue());
  std::vector<NamedFile> files;
  for (const char* ending : kEndings) {
    if (all.Contains(ending)) files.push_back({ending, all[ending].Serialize()});
  }
  if (!all.Contains(".json")) return;

  GameRun game;
  game.driver.frames().SetSteady(kFrameSeconds);
  game.LoadContent(FullSave());
  std::string problem;
  const std::optional<LevelConfig> level = LevelConfig::Read(files.front().bytes, problem);
  if (!level || !level->IsSupportVersion()) return;
  // A balance that is refused refuses the level with it.
  const auto balance = std::ranges::find(files, std::string_view("_r.json"), &NamedFile::name);
  if (balance != files.end() && !LevelReturnConfig::Read(balance->bytes, problem)) return;
  game.Deal(files);
  game.driver.Execute("until play_scene");
  PlayALittle(game);
}
FUZZ_TARGET("level", LevelSeeds, RunLevel);

}  // namespace
}  // namespace Fuzz
