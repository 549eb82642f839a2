#include "flow/scenes/loading_scene.h"

#include "engine/ui/canvas_group.h"
#include "flow/tutorials/circle_tutorial.h"

namespace Quindle {
namespace {

constexpr const char* kShade = "normal_canvas/bg";
constexpr float kOpenRadius = 1920;
constexpr float kHoleTime = 0.5f;
constexpr float kFadeInTime = 1;
constexpr float kFadeOutTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(LoadingScene);

bool LoadingScene::CustomizeOpenEffect(Action done, float delay) {
  Fade(0, 1, kFadeInTime);
  MoveHole(kOpenRadius, 0).SetDelay(delay).OnComplete(std::move(done));
  return true;
}

bool LoadingScene::CustomizeCloseEffect(Action done, float delay) {
  Fade(1, 0, kFadeOutTime);
  MoveHole(0, kOpenRadius).SetDelay(delay).OnComplete(std::move(done));
  return true;
}

Tween LoadingScene::MoveHole(float from, float to) {
  CircleTutorial& shade = *node().Find<CircleTutorial>(kShade);
  shade.SetRadius(from);
  return TweenProgress(shade, kHoleTime,
                       [&shade, from, to](float t) { shade.SetRadius(Mix(from, to, t)); })
      .SetEase(Ease::kLinear);
}

Tween LoadingScene::Fade(float from, float to, float seconds) {
  CanvasGroup& group = *node().Find<CanvasGroup>(kShade);
  group.alpha = from;
  return group.FadeTo(to, seconds);
}

}  // namespace Quindle
