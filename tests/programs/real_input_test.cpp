// The desktop host on a real X display, worked by xdotool.

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/view.h"
#include "engine/engine.h"
#include "platform/common/process.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/desktop_host.h"

namespace Engine {
namespace {

// Works a real desktop window through xdotool and checks that the engine's state follows. SetUp
// finds the window that the fixture's host has opened; Causes then sends one command and steps
// frames until a condition holds. The checks share one window, so their order matters.
class RealInputTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto found = Platform::RunProgram({"xdotool", "search", "--name", "^Quindle$"});
    ASSERT_TRUE(found.succeeded) << found.output;
    window = found.output.substr(0, found.output.find('\n'));
  }

  // Runs xdotool, then frames until `done` holds; false when it never does.
  bool Causes(Platform::CommandLine command, const std::function<bool()>& done) {
    constexpr double kPatienceSeconds = 60;
    command.insert(command.begin(), "xdotool");
    EXPECT_TRUE(Platform::RunProgram(command).succeeded);
    // The deadline is in real seconds, though each step advances the game by a fixed 1/60.
    const double deadline = host.clock().RealSeconds() + kPatienceSeconds;
    while (host.clock().RealSeconds() < deadline) {
      host.window().WaitForNextFrame();
      loop.Step(1.0 / 60);
      if (done()) return true;
    }
    return false;
  }

  Platform::TemporaryFolder folder;
  // Declared after the folder and before the loop, since each needs the one before; destruction
  // runs in reverse.
  Platform::DesktopHost host{{.data_dir = folder.path(), .size = {{960, 540}}}};
  FrameLoop loop{host};
  std::string window;
};

TEST_F(RealInputTest, ClicksKeysResizingAndHidingReachTheEngine) {
  const Input& input = PerWorld<Input>();
  ASSERT_TRUE(Causes({"mousemove", "--window", window, "730", "170", "click", "1"},
                     [&] { return input.PointerReleased(); }));
  // From the centre (480, 270) the click is 250 pixels right and 100 up; at 50 pixels a unit that
  // is (5, 2).
  EXPECT_NEAR(input.PressPosition().x, 5, 0.01);
  EXPECT_NEAR(input.PressPosition().y, 2, 0.01);

  EXPECT_TRUE(Causes({"windowfocus", "--sync", window, "key", "Escape"},
                     [&] { return input.KeyPressed(Key::kEscape); }));
  EXPECT_TRUE(Causes({"windowsize", window, "640", "480"},
                     [] { return PerWorld<View>().ScreenSize() == Vec2(640, 480); }));
  EXPECT_TRUE(Causes({"windowunmap", window}, [&] { return loop.IsPaused(); }));
  // Means something only after the pause above, or it would hold at once.
  EXPECT_TRUE(Causes({"windowmap", window}, [&] { return !loop.IsPaused(); }));
  EXPECT_EQ(PerWorld<Log>().error_count, 0);
}

}  // namespace
}  // namespace Engine
