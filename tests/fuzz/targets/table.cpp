// One table in place of the shipped one of the same path.

#include "fuzz/game_run.h"

namespace Fuzz {
namespace {

Inputs TableSeeds() {
  Inputs seeds;
  for (const char* ending : {".csv", "play_chapters.xlsx.json"}) {
    for (const NamedFile& table : ShippedFiles(ending)) {
      // The full save is in the second chapter, and reads no other's tables.
      const auto holds = [&table](const char* text) {
        return table.name.find(text) != table.name.npos;
      };
      if (!holds("/chapter_") || holds("/chapter_2/")) seeds.push_back(table.Serialize());
    }
  }
  return seeds;
}

void RunTable(const std::string& input) {
  const NamedFile table = NamedFile::Parse(input);
  if (ShippedFiles(table.name).size() != 1) return;
  GameRun game;
  game.Start(FullSave(), table);
  game.ReachHub();
  game.OpenHubScreens();
  game.SpinSlots();
  // The tables say which levels and cards there are, so they may leave none to play or to match.
  if (game.StartLevel() && !table.name.ends_with("pokers.csv")) game.WinLevel();
}
FUZZ_TARGET("table", TableSeeds, RunTable);

}  // namespace
}  // namespace Fuzz
