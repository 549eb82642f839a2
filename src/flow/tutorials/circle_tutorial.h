#pragma once

#include <optional>

#include "flow/tutorials/base_tutorial.h"

namespace Quindle {

// A tutorial shade with a round hole, which starts as large as the screen and closes in. Near the
// window's edge the hole flattens into a rounded box on that side, so that its rim stays in sight.
class CircleTutorial final : public BaseTutorial {
 public:
  // The larger side of `size` is the hole's radius.
  void StartHightLight(Vec2 position, Vec2 size) override;
  void SetRadius(float radius);
  // Whether the hole, with its rim beyond it, takes in every corner of the window.
  bool ClearsWindow() const;

 private:
  void CloseIn(const Rect& target, float local_scale) override;
  void Shut() override;
  Routine SmoothTowards(float goal);

  RoutineHandle smoothing;
  // Where the window cuts the circle: the hole's size once it has closed in on the goal radius.
  struct Fitted {
    Vec2 size;
    float goal;
  };
  std::optional<Fitted> fitted;
};

}  // namespace Quindle
