#include "flow/tutorials/tutorial_arrow.h"

#include <array>

#include "engine/engine.h"
#include "engine/ui/rectangles.h"

namespace Quindle {
namespace {

constexpr float kSwingTime = 1;

// By Direction.
struct Side {
  Vec2 outwards;
  float angle;
};
constexpr std::array<Side, 4> kSides{{{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, 90}, {{1, 0}, -90}}};

}  // namespace

void TutorialArrow::PointAt(const Ref<Node>& new_target, Direction direction, Vec2 arrow_offset) {
  const Side& side = kSides.at(static_cast<size_t>(direction));
  target = new_target;
  outwards = side.outwards;
  offset = arrow_offset;
  node().SetLocalRotation(side.angle);
  Place(0);
  Sequence().Append(Swing(0, 1)).Append(Swing(1, 0)).SetLoops(kEndless).SetTarget(*this);
}

Tween TutorialArrow::Swing(float from, float to) {
  return TweenProgress(*this, kSwingTime, [this, from, to](float t) { Place(Mix(from, to, t)); });
}

void TutorialArrow::Place(float swing) {
  const Ref<Node> overlay = node().Parent();
  if (!target || !overlay) return;
  const Rect bounds = BoundsIn(*target, *overlay);
  // On the target's edge, in line with its pivot.
  const Vec2 pivot = overlay->WorldToLocal(target->WorldPosition());
  const Vec2 side = bounds.Center() + outwards * bounds.Size() / 2.f;
  const Vec2 edge = glm::mix(pivot, side, glm::abs(outwards)) + offset;
  node().SetLocalPosition(edge + outwards * node().Size() / 2.f * swing);
}

}  // namespace Quindle
