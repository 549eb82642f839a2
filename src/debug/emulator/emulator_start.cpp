/*
 * Decides from the command line whether the emulator runs, and starts one of two modes: a single
 * level for a person, or a batch for the AI player. Both modes look at the designer's files first,
 * while TryStart can still catch an EmulatorError, and leave the play itself to a callback that
 * runs after the bundles are loaded. StartEmulator's result says whether the emulator was asked
 * for, not whether it started.
 */
#include "debug/emulator/emulator_arguments.h"
#include "debug/emulator/level_source.h"
#include "debug/my_emulator_helper.h"
#include "engine/core/game_time.h"
#include "flow/my_quindle_helper.h"
#include "flow/scenes/home_scene.h"
#include "flow/shipped_bundles.h"
#include "framework/helpers/log_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/options.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr float kBatchTimeScale = 10;

// Shows the title while the bundles load.
void AfterLoading(Action work) {
  const auto home = MySceneManager::GetFront().Navigation<HomeScene>("scenes/home_scene");
  MyQuindleHelper::LoadBundles([home, work = std::move(work)] {
    MySceneManager::GetFront().Close(home, nullptr);
    work();
  });
}

void StartSingle(const EmulatorArguments& arguments) {
  const LevelSource source(arguments.level_config);
  // The level, its balance and its tutorial are read here and not in the callback below, because a
  // bad file has to throw while TryStart is still on the stack.
  LevelFiles level{.play_level = source.Number(),
                   .level_config = source.ReadLevel(),
                   .return_config = source.ReadBalance(),
                   .tutorial_content = source.ReadTutorial(),
                   .solitaire_start = {.step_more_available = true,
                                       .wild_available = true,
                                       .setting_available = true,
                                       .undo_available = true}};
  // A number of 0 means that none was given, and the draw pile stays as the balance has it.
  if (arguments.number > 0) level.return_config.hand_count = arguments.number;

  AfterLoading([level]() mutable {
    // The chapter config is not in the initializer above because it is fetched only after loading.
    // The lambda is mutable so that it can fill in its own copy of the level.
    MySolitaireHelper::LoadChapterConfigs();
    level.chapter_config = MySolitaireHelper::GetDefaultChapterConfig();
    MyQuindleHelper::JoinPlayLevelStart(level, 1);
  });
}

void StartBatch(const EmulatorArguments& arguments) {
  // The capture is evaluated before AfterLoading is called, so a path that List refuses throws
  // inside TryStart and no title is shown.
  AfterLoading([files = LevelSource::List(arguments.level_configs), total = arguments.number] {
    // Applies to batches alone; a person plays at the usual speed.
    Time::SetScale(kBatchTimeScale);
    MyEmulatorHelper::StartPlay(files, total, nullptr);
  });
}

// Turns an EmulatorError into a report and false. Exceptions of other types pass through.
bool TryStart(void (*mode)(const EmulatorArguments&), const EmulatorArguments& arguments) {
  try {
    mode(arguments);
    return true;
  } catch (const EmulatorError& error) {
    PerWorld<EmulatorReport>().Fail(error.what());
    return false;
  }
}

}  // namespace

bool MyEmulatorHelper::StartEmulator() {
  const std::vector<std::string>& words = GetHost().options().arguments;
  LogHelper::LogWarning(fmt::format("{}", fmt::join(words, "\n")));
  // The std::invalid_argument for a bad word is not caught here and goes on to the caller.
  const EmulatorArguments arguments = EmulatorArguments::Parse(words);
  // Comes before the bundles are loaded, so a start without a level key leaves them alone.
  if (!arguments.IsWanted()) return false;

  LoadShippedBundles();
  // Parse refuses the two keys together, so at most one mode is tried.
  const bool started = (!arguments.level_config.empty() && TryStart(StartSingle, arguments)) ||
                       (!arguments.level_configs.empty() && TryStart(StartBatch, arguments));
  // After a failed start nothing is left running that would set the flag later, so it is set at
  // once.
  PerWorld<EmulatorReport>().finished = !started;
  return true;
}

}  // namespace Quindle
