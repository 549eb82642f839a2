// Letting the automatic player finish a level.

#include "debug/players/ai_player.h"
#include "flow/scenes/play_scene.h"
#include "flow/tutorials/tutorial_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/streak_system.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

constexpr double kLongestLevelSeconds = 600;
constexpr Vec2 kBareSpot{-9, 0};

// The automatic player reads no tips, and these two hold the level up until they are tapped away.
bool WaitsForTap(const SolitaireBoard& board) {
  return (board.game_state == GameState::kStart || board.streak_system->streak_tutorial) &&
         TutorialHelper::IsShowing(*board.play_scene);
}

void Autoplay(Driver& driver, Arguments&) {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board) throw Failure("no level is being played");
  if (board->game_state != GameState::kOver) PerWorld<LatestLevel>().result.reset();
  board->play_scene->node().GetOrAdd<AIPlayerRunning>();
  driver.RunWhile(
      [&] {
        if (board && WaitsForTap(*board)) driver.Tap(kBareSpot);
        return PerWorld<LatestLevel>().result ? "" : "the level has not ended";
      },
      kLongestLevelSeconds);
}
DRIVE_COMMAND(Autoplay, "autoplay", "lets the automatic player play until the level has a result");

}  // namespace
}  // namespace Drive
