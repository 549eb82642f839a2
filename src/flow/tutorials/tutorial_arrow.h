#pragma once

#include "engine/core/component.h"
#include "flow/tutorials/tutorial_helper.h"

namespace Quindle {

// The arrow of a guided step. It bounces at one edge of its target, wherever that goes.
class TutorialArrow final : public Component {
 public:
  void PointAt(const Ref<Node>& new_target, Direction direction, Vec2 arrow_offset);

 private:
  Tween Swing(float from, float to);
  // `swing` is 0 at the target's edge and 1 at the far end of the bounce.
  void Place(float swing);

  Ref<Node> target;
  Vec2 outwards{0};
  Vec2 offset{0};
};

}  // namespace Quindle
