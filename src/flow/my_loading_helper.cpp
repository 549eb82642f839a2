#include "flow/my_loading_helper.h"

#include "flow/scenes/loading_scene.h"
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
  Sequence()
      .AppendInterval(kTimeToChange)
      .AppendCallback([curtain, callback = std::move(callback)] {
        if (curtain && curtain->SceneState() != BaseScene::kClosing) Call(callback);
      })
      .AppendInterval(kTimeAfterChange)
      .AppendCallback([curtain] {
        MySceneManager::GetFront().Close(curtain, SceneEffects::CustomizeCloseEffect);
      });
}

}  // namespace Quindle
