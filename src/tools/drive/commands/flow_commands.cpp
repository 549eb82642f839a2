// The times at which the game is on its way from one screen to another.

#include "engine/core/scene_tree.h"
#include "flow/app/quindle_splash.h"
#include "flow/scenes/home_scene.h"
#include "flow/scenes/loading_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

bool IsStarting(Driver&) {
  return RootNode().TryFind<QuindleSplash>("quindle_splash") ||
         MySceneManager::GetFront().GetTopScene().As<HomeScene>();
}
DRIVE_BUSY(IsStarting, "the game is starting");

bool CurtainIsDown(Driver&) { return bool(MySceneManager::GetFront().FindScene<LoadingScene>()); }
DRIVE_BUSY(CurtainIsDown, "the curtain is down");

}  // namespace
}  // namespace Drive
