#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The curtain: a dark shade whose round hole closes over the screen, then a barn door with the
// logo on it, and later the same the other way round. MyLoadingHelper works it.
class LoadingScene final : public BaseScene {
 public:
  bool CustomizeOpenEffect(Action done, float delay) override;
  bool CustomizeCloseEffect(Action done, float delay) override;

 private:
  void OnCreated() override { dims_below = false; }
  Tween MoveHole(float from, float to);
  Tween Fade(const char* path, float from, float to, float seconds);
};

}  // namespace Quindle
