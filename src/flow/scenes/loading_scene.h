#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The curtain: a dark shade whose round hole closes over the screen, then a barn door with the
// logo on it, and later the same the other way round. MyLoadingHelper works it.
class LoadingScene final : public BaseScene {
 public:
  static constexpr float kDoorTime = 0.2f;

  bool CustomizeOpenEffect(Action done, float delay) override;
  // Fades the door out, if it still shows, before the hole opens.
  bool CustomizeCloseEffect(Action done, float delay) override;
  // Lets the door go ahead of the close, on the shade that still hides all, so that the hole opens
  // when the close begins. What is left of the door goes in what is left of its time.
  Tween HideDoor();

 private:
  void OnCreated() override { dims_below = false; }
  Tween MoveHole(float from, float to);
  Tween Fade(const char* path, float from, float to, float seconds);
};

}  // namespace Quindle
