#pragma once

#include <optional>

#include "engine/core/component.h"
#include "flow/tutorials/tutorial_helper.h"

namespace Quindle {

// The arrow of a guided step. It bounces at one edge of its target, wherever that goes.
class TutorialArrow final : public Component {
 public:
  void PointAt(const Ref<Node>& new_target, Direction direction, Vec2 arrow_offset);
  // Points at the same target from another side, or back from the one it was asked to.
  void Turn(Direction direction);
  Direction Wanted() const { return wanted; }
  const Ref<Node>& Target() const { return target; }
  // All the room it would bounce through from that side, in its overlay's space.
  std::optional<Rect> Room(Direction direction) const;

 private:
  Tween Swing(float from, float to);
  // `swing` is 0 at the target's edge and 1 at the far end of the bounce.
  void Place(float swing);
  std::optional<Vec2> PlaceOf(Direction direction, float swing) const;

  Ref<Node> target;
  Direction wanted = Direction::kUp;
  Direction from = Direction::kUp;
  Vec2 offset{0};
};

}  // namespace Quindle
