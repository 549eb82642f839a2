#pragma once

#include "flow/tutorials/base_tutorial.h"

namespace Quindle {

// A tutorial shade with a round hole, which starts as large as the screen and closes in.
class CircleTutorial final : public BaseTutorial {
 public:
  // The larger side of `size` is the hole's radius.
  void StartHightLight(Vec2 position, Vec2 size) override;
  void SetRadius(float radius);

 private:
  void CloseIn(const Rect& target, float local_scale) override;
  void Shut() override;
  Routine SmoothTowards(float goal);

  RoutineHandle smoothing;
};

}  // namespace Quindle
