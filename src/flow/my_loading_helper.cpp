/*
 * Plays one timed sequence around a change of screens: lock taps, wait, unlock and run the
 * callback, then hide the door and close the curtain. The callback is skipped if the curtain is
 * gone or already closing by then.
 */
#include "flow/my_loading_helper.h"

#include "flow/scenes/loading_scene.h"
#include "framework/input/hand_system_helper.h"
#include "framework/scenes/my_scene_manager.h"

namespace Quindle {
namespace {

constexpr float kTimeToChange = 1;
constexpr float kTimeAfterChange = 0.5f;
constexpr float kNoDimming = 0;

}  // namespace

void MyLoadingHelper::LoadingScene(Action callback) {
  const auto curtain = MySceneManager::GetFront().Popup<Quindle::LoadingScene>(
      "loading_scene", SceneEffects::CustomizeOpenEffect, nullptr, nullptr, kNoDimming);
  // A scene catches no taps while it opens, so a double tap would start, and pay for, two levels.
  const std::string lock = "curtain_" + std::to_string(curtain->InstanceId());
  HandSystemHelper::Get().AppendBusy(lock);
  // The wait after the callback is shortened by kDoorTime, which the door then uses up, so the
  // curtain closes at 1 + 0.5 = 1.5 seconds whatever the door's own time is.
  Sequence()
      .AppendInterval(kTimeToChange)
      .AppendCallback([curtain, lock, callback = std::move(callback)] {
        HandSystemHelper::Get().RemoveBusy(lock);
        if (curtain && curtain->SceneState() != BaseScene::kClosing) Call(callback);
      })
      .AppendInterval(kTimeAfterChange - Quindle::LoadingScene::kDoorTime)
      .AppendCallback([curtain] {
        if (curtain) curtain->HideDoor();
      })
      .AppendInterval(Quindle::LoadingScene::kDoorTime)
      .AppendCallback([curtain] {
        MySceneManager::GetFront().Close(curtain, SceneEffects::CustomizeCloseEffect);
      });
}

}  // namespace Quindle
