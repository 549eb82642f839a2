#include "flow/scenes/loading_scene.h"

#include "engine/ui/canvas_group.h"
#include "flow/tutorials/circle_tutorial.h"
#include "framework/scenes/curtain.h"

namespace Quindle {
namespace {

constexpr const char* kShade = "normal_canvas/bg";
constexpr const char* kDoor = "normal_canvas/door";
constexpr float kOpenRadius = 1920;
constexpr float kHoleTime = 0.5f;
// The door shows once the shade has closed, and is gone before it opens again, so that neither the
// screen that leaves nor the one that comes is ever seen through it.

}  // namespace

REGISTER_COMPONENT(LoadingScene);

bool LoadingScene::CustomizeOpenEffect(Action done, float delay) {
  Sequence()
      .AppendInterval(delay)
      .Append(MoveHole(kOpenRadius, 0))
      .Join(Fade(kShade, 0, 1, kHoleTime))
      .Append(Fade(kDoor, 0, 1, kDoorTime))
      .OnComplete(std::move(done));
  return true;
}

bool LoadingScene::CustomizeCloseEffect(Action done, float delay) {
  Sequence()
      .AppendInterval(delay)
      .Append(HideDoor())
      .Append(MoveHole(0, kOpenRadius))
      .Join(Fade(kShade, 1, 0, kHoleTime))
      .OnComplete(std::move(done));
  return true;
}

Tween LoadingScene::HideDoor() {
  CanvasGroup& door = *node().Find<CanvasGroup>(kDoor);
  return door.FadeTo(0, door.alpha * kDoorTime);
}

// Once the hole holds the whole window, what lies below is wholly in sight, though the hole goes
// on growing past the corners.
Tween LoadingScene::MoveHole(float from, float to) {
  CircleTutorial& shade = *node().Find<CircleTutorial>(kShade);
  shade.SetRadius(from);
  const Ref<Curtain> curtain = node().Get<Curtain>();
  return TweenProgress(shade, kHoleTime,
                       [&shade, curtain, from, to](float t) {
                         shade.SetRadius(Mix(from, to, t));
                         if (to > from && curtain && shade.ClearsWindow()) curtain->Lift();
                       })
      .SetEase(Ease::kLinear);
}

Tween LoadingScene::Fade(const char* path, float from, float to, float seconds) {
  CanvasGroup& group = *node().Find<CanvasGroup>(path);
  group.alpha = from;
  return group.FadeTo(to, seconds);
}

}  // namespace Quindle
