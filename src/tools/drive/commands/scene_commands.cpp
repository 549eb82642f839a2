// Screens: when they are ready for input, and opening any of them to look at it.

#include "engine/ui/event_system.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Lumbrix;

bool TopSceneIsLocked(Driver&) {
  const auto scenes = MySceneManager::AllVisibleScenes();
  // A tip takes taps even over a locked screen, and may be what the lock is waiting for.
  return !scenes.empty() && !scenes.back()->GetGraphicRaycaster() &&
         !Quindle::TutorialHelper::IsShowing(*scenes.back());
}
DRIVE_BUSY(TopSceneIsLocked, "the top screen's input is locked");

bool SceneIsClosing(Driver&) {
  return MySceneManager::AllSceneCount() > std::ssize(MySceneManager::AllVisibleScenes());
}
DRIVE_BUSY(SceneIsClosing, "a screen is still closing");

bool TouchIsLocked(Driver&) { return !PerWorld<EventSystem>().IsEnabled(); }
DRIVE_BUSY(TouchIsLocked, "the touch lock is held");

MySceneManager& Layer(Arguments& arguments) {
  if (arguments.Take("back")) return MySceneManager::GetBack();
  return arguments.Take("front") ? MySceneManager::GetFront() : MySceneManager::GetDefault();
}

// Nothing starts the scene's own logic, so this gives it a way out.
void CloseOnBackKey(BaseScene& scene) {
  if (!scene.on_esc_click) scene.on_esc_click = [&scene] { scene.CloseSelf(); };
}

void Popup(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  CloseOnBackKey(*Layer(arguments).Popup(name, SceneEffects::ScaleFadeInEffect,
                                         SceneEffects::ScaleFadeOutEffect));
  driver.Step();
}
DRIVE_COMMAND(Popup, "popup", "TEMPLATE [back | front]: opens it over that layer's top screen");

void Navigate(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  Layer(arguments).Navigation(name);
  driver.Step();
}
DRIVE_COMMAND(Navigate, "navigate", "TEMPLATE [back | front]: makes it that layer's only screen");

void CloseTop(Driver& driver, Arguments&) {
  const auto scenes = MySceneManager::AllVisibleScenes();
  if (scenes.empty()) throw Failure("no screen is open");
  scenes.back()->CloseSelf();
  driver.Step();
}
DRIVE_COMMAND(CloseTop, "close", ": closes the top screen");

}  // namespace
}  // namespace Drive
