// The stored text of the save document.

#include "data/game_data_helper.h"
#include "fuzz/game_run.h"

namespace Fuzz {
namespace {

using Quindle::GameDataHelper;

Inputs SaveSeeds() { return {FullSave(), "{}"}; }

void RunSave(const std::string& input) {
  // Any other text starts the game afresh, as the second seed does.
  if (!GameDataHelper::Get(input)) return;
  GameRun game;
  game.Start(input);
  game.Tour();
}
FUZZ_TARGET("save", SaveSeeds, RunSave);

}  // namespace
}  // namespace Fuzz
