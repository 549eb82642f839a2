#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The curtain: a dark shade whose round hole closes over the screen, and later opens again.
// MyLoadingHelper works it.
class LoadingScene final : public BaseScene {
 public:
  bool CustomizeOpenEffect(Action done, float delay) override;
  bool CustomizeCloseEffect(Action done, float delay) override;

 private:
  void OnCreated() override { dims_below = false; }
  Tween MoveHole(float from, float to);
  Tween Fade(float from, float to, float seconds);
};

}  // namespace Quindle
