// Getting from one screen to another.

#include "engine/core/scene_tree.h"
#include "flow/app/quindle_splash.h"
#include "flow/scenes/home_scene.h"
#include "flow/scenes/loading_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "tools/drive/casual_player.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

// Either sign will do: the splash node is still in the tree, or the HomeScene is the top scene.
bool IsStarting(Driver&) {
  return RootNode().TryFind<QuindleSplash>("quindle_splash") ||
         MySceneManager::GetFront().GetTopScene().As<HomeScene>();
}
DRIVE_BUSY(IsStarting, "the game is starting");

bool CurtainIsDown(Driver&) { return bool(MySceneManager::GetFront().FindScene<LoadingScene>()); }
DRIVE_BUSY(CurtainIsDown, "the curtain is down");

// Some screens never take input before they give way to the next, so each frame is looked at.
void TapUntil(Driver& driver, CasualPlayer player, const std::function<bool()>& arrived) {
  constexpr double kPatienceSeconds = 2 * 3600;
  // The deadline is on the real clock, 7200 seconds ahead, so it does not depend on how fast game
  // time runs.
  const double deadline = Time::RealNow() + kPatienceSeconds;
  while (!arrived()) {
    if (Time::RealNow() > deadline) {
      const std::string busy = driver.BusyReason();
      throw Failure("it is stuck on " + TopScreen().Name() +
                    (busy.empty() ? "" : ", where " + busy));
    }
    // The player is asked for a tap only when nothing is busy. With no tap to make, Step lets a
    // frame pass; without it the loop would look at the same frame until the deadline.
    const auto point = driver.BusyReason().empty() ? player.NextTap() : std::nullopt;
    point ? driver.Tap(*point) : driver.Step();
  }
  // The screen may have arrived in the middle of its opening, so the next command is kept from
  // starting before things are at rest.
  driver.Settle();
}

void CarryOn(Driver& driver, Arguments& arguments) {
  const std::string screen = arguments.Word();
  CasualPlayer player;
  player.careless = arguments.Take("careless");
  // If that screen is on top already, nothing is tapped and the command only settles.
  TapUntil(driver, player, [&] { return TopScreen().Name() == screen; });
}
DRIVE_COMMAND(CarryOn, "carry-on",
              "SCREEN [careless]: taps through tutorials, levels and popups until that is on top");

void PlayOut(Driver& driver, Arguments&) {
  // The empty braces make a fresh CasualPlayer with careless off. Any other screen on top ends the
  // loop, whatever it is.
  TapUntil(driver, {}, [] { return TopScreen().Name() != "play_scene"; });
}
DRIVE_COMMAND(PlayOut, "play-out", "taps through this level and its tutorial until it is left");

}  // namespace
}  // namespace Drive
