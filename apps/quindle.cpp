#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "backend/server.h"
#include "debug/emulator/emulator_arguments.h"
#include "debug/my_emulator_helper.h"
#include "engine/assets/bundle.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "flow/launch.h"
#include "flow/shipped_bundles.h"
#include "platform/common/command_line.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/desktop_host.h"
#include "tools/emulate/headless_emulator.h"

namespace {

constexpr Platform::PixelSize kEmulatorWindow{1366, 768};

void PrintProblem(const Engine::LogEntry& entry) {
  if (entry.level == Engine::LogLevel::kInfo) return;
  const bool is_error = entry.level >= Engine::LogLevel::kHandledError;
  fmt::print(stderr, "{}: {}\n", is_error ? "error" : "warning", entry.message);
}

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
    std::fflush(stdout);
  });
}

// False when the emulator met a problem.
bool Play(const Platform::Options& options) {
  // A damaged installation is refused before anything is opened or stored.
  const auto bundles = Quindle::OpenShippedBundles(Platform::ShippedFolder());
  Platform::DesktopHost host(options);
  Backend::Server::RunInside(host);
  for (const auto& bundle : bundles) SetIcon(host, *bundle);
  Engine::FrameLoop loop(host);
  ListenToWorld();
  if (!Quindle::MyEmulatorHelper::StartEmulator()) Quindle::Launch();

  const auto& report = Engine::PerWorld<Quindle::EmulatorReport>();
  for (double last_frame = host.clock().RealSeconds(); !loop.HasQuit();) {
    if (report.finished && (report.failed || options.headless)) break;
    host.window().WaitForNextFrame();
    const double now = host.clock().RealSeconds();
    loop.Step(now - std::exchange(last_frame, now));
  }
  return !report.failed;
}

bool Run(Platform::Options options) {
  const auto arguments = Quindle::EmulatorArguments::Parse(options.arguments);
  if (!arguments.IsWanted()) return Play(options);

  // The emulator plays on a save of its own, which goes with it.
  const Platform::TemporaryFolder scratch;
  options.data_dir = scratch.path();
  options.size = options.size.value_or(kEmulatorWindow);
  options.fullscreen = false;
  if (!options.headless || !arguments.level_config.empty()) return Play(options);

  Emulate::HeadlessEmulator emulator(options);
  ListenToWorld();
  return emulator.Run();
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Platform::ParseCommandLine(Platform::Program::kGame, argc, argv);
  if (options.exit_status) return *options.exit_status;
  try {
    return Run(options.game) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "quindle: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
