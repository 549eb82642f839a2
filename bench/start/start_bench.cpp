// How long a returning player waits from the start of the process until the hub takes input, and
// how much memory that takes. It opens the real window; without a display, set
// SDL_VIDEODRIVER=offscreen.

#include <unistd.h>

#include <fstream>

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "flow/hub/chapter_scene.h"
#include "flow/launch.h"
#include "framework/input/hand_system_helper.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/desktop_host.h"
#include "solitaire/my_solitaire_helper.h"

namespace {

using namespace Quindle;

double SecondsSinceProcessStart() {
  constexpr int kStartTimeField = 22;
  std::ifstream status("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) status >> field;
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Whatever the hub opens by itself, such as a daily gift, counts as its taking input.
bool HubTakesInput() {
  const Ref<ChapterScene> hub = ChapterScene::Find();
  return hub && hub->on_esc_click && hub->GetGraphicRaycaster() &&
         !HandSystemHelper::Get().IsBusying();
}

}  // namespace

int main() {
  const Platform::TemporaryFolder data;
  Platform::DesktopHost host({.data_dir = data.path(), .size = {{1920, 1080}}});
  FrameLoop loop(host);
  MySolitaireHelper::SaveChapters({{.chapter = "chapter_1", .play_level = 1}});
  Launch();
  for (double last_frame = host.clock().RealSeconds(); !HubTakesInput();) {
    host.window().WaitForNextFrame();
    const double now = host.clock().RealSeconds();
    loop.Step(now - std::exchange(last_frame, now));
  }
  fmt::print("to the hub: {:.2f} s (budget 1.5)\nresident: {:.0f} MB (budget 300)\n",
             SecondsSinceProcessStart(), PeakResidentMegabytes());
}
