#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "backend/server.h"
#include "engine/assets/bundle.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "flow/launch.h"
#include "flow/shipped_bundles.h"
#include "platform/common/command_line.h"
#include "platform/desktop/desktop_host.h"

namespace {

void PrintProblem(const Engine::LogEntry& entry) {
  if (entry.level == Engine::LogLevel::kInfo) return;
  const bool is_error = entry.level == Engine::LogLevel::kError;
  fmt::print(stderr, "{}: {}\n", is_error ? "error" : "warning", entry.message);
}

void SetIcon(Platform::DesktopHost& host, const Engine::Bundle& bundle) {
  const std::optional<size_t> file = bundle.Find("app_icon.png");
  const auto icon = file ? host.graphics().Decode(bundle.Read(*file)) : std::nullopt;
  if (icon) host.window().SetIcon(*icon);
}

void Play(const Platform::Options& options) {
  // A damaged installation is refused before anything is opened or stored.
  const auto bundles = Quindle::OpenShippedBundles(Platform::ShippedFolder());
  Platform::DesktopHost host(options);
  Backend::Server::RunInside(host);
  for (const auto& bundle : bundles) SetIcon(host, *bundle);
  Engine::FrameLoop loop(host);
  Engine::PerWorld<Engine::Log>().on_entry.Add(PrintProblem);
  Quindle::Launch();

  for (double last_frame = host.clock().RealSeconds(); !loop.HasQuit();) {
    host.window().WaitForNextFrame();
    const double now = host.clock().RealSeconds();
    loop.Step(now - std::exchange(last_frame, now));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Platform::ParseCommandLine(Platform::Program::kGame, argc, argv);
  if (options.exit_status) return *options.exit_status;
  try {
    Play(options.game);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "quindle: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
