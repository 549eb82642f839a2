#pragma once

#include <functional>

#include "framework/scenes/base_scene.h"

namespace Quindle {

struct ChapterConfig;
struct SolitaireResult;
struct SolitaireStart;
class SolitaireBoard;

// The screen on which a level is played. It hosts the board and passes its result on; PlayBoosters
// and BoosterTips, beside it in its template, work the booster buttons.
class PlayScene final : public BaseScene {
 public:
  static constexpr const char* kTemplate = "scenes/play_scene";

  // `chapter_config` supplies only the background.
  void StartPlay(const ChapterConfig& chapter_config, const SolitaireStart& solitaire_start,
                 std::function<void(const SolitaireResult&)> callback);

  // Asks before the level is left. With winnings at stake that is giving up, and they are listed;
  // with none it is a plain quit.
  static void StartQuitGameConfirm(SolitaireBoard& solitaire_board);

  // Null until the level has started.
  const Ref<SolitaireBoard>& Board() const { return board; }

  // Makes the next undo free.
  Event<> undo_tutorial_changed;

 private:
  void WireButtons(const SolitaireStart& solitaire_start);
  void CreateBackground(const ChapterConfig& chapter_config);

  Ref<SolitaireBoard> board;
};

}  // namespace Quindle
