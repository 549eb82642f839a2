/*
 * Keeps an arrow bouncing beside a target. PointAt stores what to point at and Turn starts an
 * endless loop, whose steps go through Place to PlaceOf. As PlaceOf measures the target anew at
 * each step, the arrow follows it without a restart. Room runs the same calculation without moving
 * the arrow.
 */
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
// In the order of the enum, whose value is the index: kLeft is entry 2, outwards (-1, 0) and
// turned by 90 degrees.
constexpr std::array<Side, 4> kSides{{{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, 90}, {{1, 0}, -90}}};

}  // namespace

void TutorialArrow::PointAt(const Ref<Node>& new_target, Direction direction, Vec2 arrow_offset) {
  target = new_target;
  wanted = direction;
  offset = arrow_offset;
  Turn(direction);
}

void TutorialArrow::Turn(Direction direction) {
  // Asking for the same side again does not restart the bounce. The first call still gets through,
  // as no tween runs yet.
  if (direction == from && IsTweening(*this)) return;
  from = direction;
  node().SetLocalRotation(kSides.at(static_cast<size_t>(direction)).angle);
  Place(0);
  KillTweens(*this);
  Sequence().Append(Swing(0, 1)).Append(Swing(1, 0)).SetLoops(kEndless).SetTarget(*this);
}

Tween TutorialArrow::Swing(float from_swing, float to_swing) {
  return TweenProgress(*this, kSwingTime, [this, from_swing, to_swing](float t) {
    Place(Mix(from_swing, to_swing, t));
  });
}

void TutorialArrow::Place(float swing) {
  if (const std::optional<Vec2> place = PlaceOf(from, swing)) node().SetLocalPosition(*place);
}

std::optional<Vec2> TutorialArrow::PlaceOf(Direction direction, float swing) const {
  const Ref<Node> overlay = node().Parent();
  if (!target || !overlay) return std::nullopt;
  const Vec2 outwards = kSides.at(static_cast<size_t>(direction)).outwards;
  const Rect bounds = BoundsIn(*target, *overlay);
  // On the target's edge, in line with its pivot.
  const Vec2 pivot = overlay->WorldToLocal(target->WorldPosition());
  const Vec2 side = bounds.Center() + outwards * bounds.Size() / 2.f;
  // Takes the axis across the edge from `side` and the other from the pivot: for kRight, x is the
  // target's right edge and y the pivot's height.
  const Vec2 edge = glm::mix(pivot, side, glm::abs(outwards)) + offset;
  return edge + outwards * node().Size() / 2.f * swing;
}

std::optional<Rect> TutorialArrow::Room(Direction direction) const {
  const Side& side = kSides.at(static_cast<size_t>(direction));
  const glm::mat3 turn = RotationMatrix({0, 0, side.angle});
  const Rect own = node().LocalRect();
  std::optional<Rect> room;
  // The bounce is a straight line, so its two ends bound all of it.
  for (const float swing : {0.f, 1.f}) {
    const std::optional<Vec2> place = PlaceOf(direction, swing);
    if (!place) return std::nullopt;
    for (const Vec2 corner :
         {own.min, own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)}) {
      const Vec2 point = *place + Vec2(turn * Vec3(corner, 0));
      room =
          room ? Rect{glm::min(room->min, point), glm::max(room->max, point)} : Rect{point, point};
    }
  }
  return room;
}

}  // namespace Quindle
