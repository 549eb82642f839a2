/*
 * Runs the game's process and turns the outcome into an exit status. After main has read the
 * command line, Run chooses between Play, which steps a desktop host frame by frame, and a
 * HeadlessEmulator that runs by itself. Log entries and emulator reports are printed through
 * listeners on objects kept per world, and the report's failed flag also decides Play's result. A
 * std::exception that escapes Run becomes an error line and EXIT_FAILURE.
 */
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "backend/server.h"
#include "debug/emulator/emulator_arguments.h"
#include "debug/my_emulator_helper.h"
#include "engine/assets/bundle.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "flow/app/unusable_data_folder.h"
#include "flow/launch.h"
#include "flow/shipped_bundles.h"
#include "platform/common/command_line.h"
#include "platform/common/data_folder.h"
#include "platform/common/temporary_folder.h"
#include "platform/common/termination_watch.h"
#include "platform/desktop/desktop_host.h"
#include "tools/emulate/headless_emulator.h"

namespace {

constexpr Platform::PixelSize kEmulatorWindow{1366, 768};
constexpr int kBadUsage = 2;
// How long a request to end the game waits for it to save and quit by itself.
constexpr std::chrono::seconds kQuitGrace{3};

void PrintProblem(const Engine::LogEntry& entry) {
  if (entry.level == Engine::LogLevel::kInfo) return;
  // Relies on the order of the levels: kHandledError and above print as errors, the rest as
  // warnings.
  const bool is_error = entry.level >= Engine::LogLevel::kHandledError;
  fmt::print(stderr, "{}: {}\n", is_error ? "error" : "warning", entry.message);
}

// A bundle without the picture, or with one that does not decode, leaves the icon as it was. Play
// offers every bundle in turn, so the last good picture wins.
void SetIcon(Platform::DesktopHost& host, const Engine::Bundle& bundle) {
  const std::optional<size_t> file = bundle.Find("app_icon.png");
  const auto icon = file ? host.graphics().Decode(bundle.Read(*file)) : std::nullopt;
  if (icon) host.window().SetIcon(*icon);
}

void ListenToWorld() {
  Engine::PerWorld<Engine::Log>().on_entry.Add(PrintProblem);
  auto& report = Engine::PerWorld<Quindle::EmulatorReport>();
  report.on_problem.Add([](const std::string& line) { fmt::print(stderr, "quindle: {}\n", line); });
  report.on_progress.Add([](const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered in blocks, so without the flush progress would arrive late.
    std::fflush(stdout);
  });
}

void RunFrames(Platform::DesktopHost& host, Engine::FrameLoop& loop) {
  const auto& report = Engine::PerWorld<Quindle::EmulatorReport>();
  for (double last_frame = host.clock().RealSeconds(); !loop.HasQuit();) {
    // A failure ends the loop in a window too, while a finished success closes only a headless
    // run.
    if (report.finished && (report.failed || host.options().headless)) break;
    // Only asks; the loop goes on stepping until HasQuit, which leaves the game frames in which to
    // save.
    if (Platform::TerminationAsked()) Engine::RequestQuit();
    host.window().WaitForNextFrame();
    const double now = host.clock().RealSeconds();
    // exchange hands back the old time while storing the new one: from 10.000 to 10.016 the step
    // is 0.016 seconds, the wait included.
    loop.Step(now - std::exchange(last_frame, now));
  }
}

// Tells the player in the window, from a data folder that goes with it, why the game cannot start
// on theirs. Without a window the error line is all there is.
void RefuseDataFolder(Platform::Options options, const Platform::DataFolderError& error) {
  // Thrown before the line below prints, since main prints it.
  if (options.headless) throw error;
  fmt::print(stderr, "quindle: {}\n", error.what());
  // Declared before the host, so the folder is removed only after the host is gone.
  const Platform::TemporaryFolder scratch;
  options.data_dir = scratch.path();
  options.preferences_in_memory = true;
  Platform::DesktopHost host(options);
  Engine::FrameLoop loop(host);
  ListenToWorld();
  using Kind = Platform::DataFolderError::Kind;
  using Trouble = Quindle::DataFolderTrouble;
  const Trouble trouble = error.kind == Kind::kInUse        ? Trouble::kInUse
                          : error.kind == Kind::kCannotRead ? Trouble::kCannotRead
                                                            : Trouble::kCannotWrite;
  Quindle::LaunchWithoutDataFolder(trouble, error.folder.string(), error.reason,
                                   error.kept_as.string(), error.refused.file, error.refused.why);
  RunFrames(host, loop);
}

// False when the emulator met a problem, or the game could not start.
bool Play(const Platform::Options& options) {
  // A damaged installation is refused before anything is opened or stored.
  const auto bundles = Quindle::OpenShippedBundles(Platform::ShippedFolder());
  // Optional so that only the construction sits in the try, while the host outlives it.
  std::optional<Platform::DesktopHost> host;
  try {
    host.emplace(options);
  } catch (const Platform::DataFolderError& error) {
    RefuseDataFolder(options, error);
    return false;
  }
  Backend::Server::RunInside(*host);
  for (const auto& bundle : bundles) SetIcon(*host, *bundle);
  Engine::FrameLoop loop(*host);
  ListenToWorld();
  // The ordinary launch happens only when no emulator run was started.
  if (!Quindle::MyEmulatorHelper::StartEmulator()) Quindle::Launch();
  RunFrames(*host, loop);
  return !Engine::PerWorld<Quindle::EmulatorReport>().failed;
}

bool Run(Platform::Options options, const Quindle::EmulatorArguments& arguments) {
  if (!arguments.IsWanted()) return Play(options);

  // The emulator plays on a save of its own, which goes with it.
  const Platform::TemporaryFolder scratch;
  options.data_dir = scratch.path();
  // A size given by the caller wins over the default.
  options.size = options.size.value_or(kEmulatorWindow);
  options.fullscreen = false;
  // A window or a level_config needs the frame loop in Play; only a headless run without a
  // level_config goes to HeadlessEmulator.
  if (!options.headless || !arguments.level_config.empty()) return Play(options);

  Emulate::HeadlessEmulator emulator(options);
  ListenToWorld();
  return emulator.Run();
}

}  // namespace

int main(int argc, char** argv) {
  Platform::WatchForTermination(kQuitGrace);
  const auto options = Platform::ParseCommandLine(Platform::Program::kGame, argc, argv);
  if (options.exit_status) return *options.exit_status;
  std::optional<Quindle::EmulatorArguments> arguments;
  // Covers the parsing alone, so an invalid_argument thrown later by the game is not reported as
  // bad usage.
  try {
    arguments = Quindle::EmulatorArguments::Parse(options.game.arguments);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "quindle: {} (see --help)\n", error.what());
    return kBadUsage;
  }
  try {
    return Run(options.game, *arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "quindle: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
