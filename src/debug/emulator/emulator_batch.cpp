/*
 * Plays level files with an AI player and writes statistics about them. StartPlay creates a
 * component on a node of its own, whose Run coroutine reads each level, has PlayLevel repeat it
 * and moves on to the next. The play scene delivers its outcome through a callback that fills
 * result, and PlayLevel waits frame by frame until it is there. The first EmulatorError ends the
 * whole batch and goes into the EmulatorReport, which also receives the progress and the finished
 * flag.
 */
#include "debug/emulator/level_statistics.h"
#include "debug/my_emulator_helper.h"
#include "debug/players/ai_player.h"
#include "flow/scenes/play_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "solitaire/configs/solitaire_result.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// Far beyond any real level. A card that can neither be played nor act would keep a run going for
// good.
constexpr int kMostFramesPerRun = 50'000;

// Plays the levels one after the other, each run on a new play screen.
class EmulatorBatch final : public Component {
 public:
  // The coroutines take their arguments by value because they go on after the call that started
  // them has returned, when a reference could dangle.
  Routine Run(std::vector<std::filesystem::path> files, int total, Action callback);

 private:
  Routine PlayLevel(LevelSource level, LevelRow row, SolitaireStart start, int total);
  void StartPlay(const SolitaireStart& start);
  // Gives false, and reports why, when the work throws for one of the designer's files.
  bool Attempt(const Action& work);

  std::optional<SolitaireResult> result;  // of the run under way
  // Set by Attempt and not reset: it ends the loop over the files and holds back the callback.
  bool stopped = false;
};

SolitaireStart StartRecord(const LevelSource& level, const LevelRow& row) {
  return {.level_config = level.ReadLevel(),
          .level_return_config = {row.level_hand_count(), row.streaks},
          .chapter_config = MySolitaireHelper::GetDefaultChapterConfig(),
          .streak_available = true};
}

Routine EmulatorBatch::Run(std::vector<std::filesystem::path> files, int total, Action callback) {
  for (const std::filesystem::path& file : files) {
    const LevelSource level(file);
    std::optional<LevelRow> row;
    SolitaireStart start;
    const bool read = Attempt([&] {
      MySolitaireHelper::LoadChapterConfigs();
      row = level.ReadRow();
      // With an error code create_directory does not throw its own filesystem_error, which Attempt
      // has no handler for.
      std::error_code reported_on_writing;
      std::filesystem::create_directory(level.OutputFolder(), reported_on_writing);
      if (row) start = StartRecord(level, *row);
    });
    // A level without a row in the table is passed over and the batch goes on, whereas a failed
    // read has set stopped and ends it.
    if (read && row) co_await PlayLevel(level, *row, start, total);
    if (stopped) break;
  }
  // Set after a failure too, while the callback runs only when no level failed.
  PerWorld<EmulatorReport>().finished = true;
  node().Destroy();
  if (!stopped) Call(callback);
}

Routine EmulatorBatch::PlayLevel(LevelSource level, LevelRow row, SolitaireStart start, int total) {
  LevelStatistics statistics(row);
  // A total of 0, which stands for no number on the command line, still makes one run.
  for (int run = 0; run < std::max(total, 1); ++run) {
    StartPlay(start);
    for (int frame = 0; !result && frame < kMostFramesPerRun; ++frame) co_await NextFrame();
    if (!result) {
      // Thrown only to be caught at once by Attempt, so that an endless run is reported and stops
      // the batch like a bad file does. The runs counted so far are not written.
      Attempt([&] { throw EmulatorError(level.Path(), "a run of it does not end"); });
      co_return;
    }
    statistics.Add(*result);
  }
  if (!Attempt([&] { statistics.Write(level); })) co_return;
  PerWorld<EmulatorReport>().on_progress.Invoke(level.Name() + ": " + statistics.Progress());
}

void EmulatorBatch::StartPlay(const SolitaireStart& start) {
  // Has to come before the new play, since an outcome left over from the last run would end the
  // wait in PlayLevel at once.
  result.reset();
  const auto scene = MySceneManager::GetDefault().Navigation<PlayScene>(PlayScene::kTemplate);
  scene->StartPlay(start.chapter_config, start,
                   Guard([this](const SolitaireResult& outcome) { result = outcome; }));
  scene->node().Add<AIPlayerRunning>();
}

bool EmulatorBatch::Attempt(const Action& work) {
  try {
    work();
  } catch (const EmulatorError& error) {
    PerWorld<EmulatorReport>().Fail(error.what());
    stopped = true;
  }
  return !stopped;
}

}  // namespace

void MyEmulatorHelper::StartPlay(std::vector<std::filesystem::path> files, int total,
                                 Action callback) {
  PerWorld<EmulatorReport>().finished = false;
  const Ref<EmulatorBatch> batch = Node::Create("emulator_batch")->Add<EmulatorBatch>();
  batch->StartRoutine(batch->Run(std::move(files), total, std::move(callback)));
}

}  // namespace Quindle
