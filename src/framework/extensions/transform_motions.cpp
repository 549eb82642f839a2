/*
 * Builds the stock motions from tweens and sequences: scaling, moving, turning and flying along
 * curves. The curve functions meet in FollowCurve, which evaluates the control points, tells the
 * callback and then places the node; the overloads without control points get them from Arc. Start
 * values are read when a motion is built, not when its turn comes in a longer sequence. The steps
 * hold the node by reference, so it has to outlive them.
 */
#include <cmath>
#include <numbers>

#include "framework/extensions/transform_extension.h"
#include "framework/helpers/math_helper.h"

namespace Lumbrix::TransformExtension {
namespace {

constexpr float kBreathTime = 0.1f;
constexpr float kSquashed = 0.95f;
constexpr float kStretched = 1.05f;

// An arc takes from the shortest time up to its longest, which it needs from this distance on.
constexpr float kLongDistance = 15;
constexpr float kShortestFlight = 0.5f;
constexpr float kLongestArcFlight = 1.2f;
constexpr float kLongestButterflyFlight = 1.4f;

constexpr Vec3 kRight{1, 0, 0};
constexpr float kTurnSpeed = 360;    // degrees a second
constexpr float kLookAhead = 0.01f;  // of the curve

// Measures in the plane, ignoring depth. A distance of 7.5 is half of the long one, so an arc
// flight gets 0.85 seconds, midway between 0.5 and 1.2.
float FlightTime(const Node& node, Vec3 end, float longest) {
  const float distance = glm::distance(Vec2(node.WorldPosition()), Vec2(end));
  return Lerp(kShortestFlight, longest, distance / kLongDistance);
}

// Start, control point and end. The arc bulges by its own length, upwards for `side` 1 and
// downwards for -1; a level one always sags. The bulge leans rather than standing square to the
// way, and the flights are tuned to that.
std::vector<Vec3> Arc(Vec3 start, Vec3 end, float side = 1) {
  // Flattening the end to the start's depth makes the whole curve keep that depth.
  end.z = start.z;
  const Vec3 way = end - start;
  // A level way would divide by zero, hence its own case. From (0,0) to (3,4) the length is 5 and
  // the bulge (-0.6,0.8), so the control point is (1.5,2) + (-3,4) = (-1.5,6). The curve itself
  // passes only halfway towards that point.
  const Vec3 bulge =
      way.y == 0 ? Vec3(0, -1, 0) : side * glm::normalize(Vec3(-way.x / way.y, 1, 0));
  return {start, start + way / 2.f + bulge * glm::length(way), end};
}

// `place` decides whether the points count in the parent's space or in the world's. The step owns
// its copies of the points and the callback, as it runs long after this call has returned.
Tween FollowCurve(Node& node, float duration, std::vector<Vec3> vectors, PointCallback on_point,
                  void (Node::*place)(Point)) {
  const auto step = [&node, place, vectors = std::move(vectors),
                     on_point = std::move(on_point)](float t) {
    const Vec3 point = MathHelper::Beizer(vectors, t);
    // The callback comes before the move, so that it can still read the old position;
    // DOBeizerButterfly takes its direction from the difference.
    Call(on_point, point);
    (node.*place)(point);
  };
  return TweenProgress(node, duration, step).SetEase(Ease::kInOutSine);
}

// Keeps the x and y angles as they are at that moment.
void SetAngleZ(Node& node, float z) { node.SetLocalRotation(Vec3(Vec2(node.LocalRotation()), z)); }

}  // namespace

Sequence DOBreathe(Node& node) {
  const Sequence breath;
  for (const Vec2 scale : {Vec2(kSquashed, kStretched), Vec2(kStretched, kSquashed), Vec2(1)}) {
    // Append starts a new stage and Join runs the y scale beside the x scale, so the three stages
    // take 0.3 seconds together.
    breath.Append(node.ScaleXTo(scale.x, kBreathTime)).Join(node.ScaleYTo(scale.y, kBreathTime));
  }
  breath.SetId(node);
  return breath;
}

Sequence DOBreatheY(Node& node) {
  const Sequence breath;
  for (const float y : {kStretched, kSquashed, 1.f}) breath.Append(node.ScaleYTo(y, kBreathTime));
  breath.SetId(node);
  return breath;
}

Sequence DOScale(Node& node, Vec3 start_scale, Vec3 middle_scale, float middle_duration,
                 Vec3 end_scale, float end_duration) {
  // Happens at the call, even if the returned sequence is played later or put behind other
  // motions.
  node.SetLocalScale(start_scale);
  return Sequence()
      .Append(node.ScaleTo(middle_scale, middle_duration))
      .Append(node.ScaleTo(end_scale, end_duration));
}

Sequence DOScale(Node& node, float start_scale, float middle_scale, float middle_duration,
                 float end_scale, float end_duration) {
  return DOScale(node, Vec3(start_scale), Vec3(middle_scale), middle_duration, Vec3(end_scale),
                 end_duration);
}

Sequence PopIn(Node& node) {
  constexpr float kGrowTime = 0.25f;
  constexpr float kSettleTime = 0.15f;
  return DOScale(node, 0, kPopInOvershoot, kGrowTime, 1, kSettleTime);
}

Sequence DOLocalMove(Node& node, Point middle_position, float middle_duration, Point end_position,
                     float end_duration) {
  return Sequence()
      .Append(node.MoveTo(middle_position, middle_duration))
      .Append(node.MoveTo(end_position, end_duration));
}

Sequence DOLocalMove(Node& node, Point middle_position_1, float middle_duration,
                     Point middle_position_2, float middle_duration2, Point end_position,
                     float end_duration) {
  // The first two legs come from the shorter overload, and the third is appended to the same
  // sequence.
  return DOLocalMove(node, middle_position_1, middle_duration, middle_position_2, middle_duration2)
      .Append(node.MoveTo(end_position, end_duration));
}

Tween DOLocalBeizer(Node& node, float duration, std::vector<Vec3> vectors, PointCallback on_point) {
  return FollowCurve(node, duration, std::move(vectors), std::move(on_point),
                     &Node::SetLocalPosition);
}

Tween DOBeizer(Node& node, float duration, std::vector<Vec3> vectors, PointCallback on_point) {
  return FollowCurve(node, duration, std::move(vectors), std::move(on_point),
                     &Node::SetWorldPosition);
}

Tween DOLocalBeizer(Node& node, float duration, Vec3 end_value) {
  return DOLocalBeizer(node, duration, node.LocalPosition(), end_value);
}

Tween DOLocalBeizer(Node& node, float duration, Vec3 start_value, Vec3 end_value) {
  return DOLocalBeizer(node, duration, Arc(start_value, end_value));
}

Tween DOBeizer(Node& node, float duration, Vec3 end_value) {
  return DOBeizer(node, duration, node.WorldPosition(), end_value);
}

Tween DOBeizer(Node& node, float duration, Vec3 start_value, Vec3 end_value) {
  const std::vector<Vec3> over = Arc(start_value, end_value, 1);
  const std::vector<Vec3> under = Arc(start_value, end_value, -1);
  // Of the two arcs, the one whose control point is nearer to the origin wins. From (0,0) to (3,4)
  // these points are (-1.5,6) and (4.5,-2), at about 6.2 and 4.9, so the lower arc is flown. On a
  // level way both are the same.
  return DOBeizer(node, duration, glm::length(over[1]) > glm::length(under[1]) ? under : over);
}

Tween DOBeizer(Node& node, Vec3 end_value) {
  return DOBeizer(node, node.WorldPosition(), end_value);
}

Tween DOBeizer(Node& node, Vec3 start_value, Vec3 end_value) {
  return DOBeizer(node, FlightTime(node, end_value, kLongestArcFlight), start_value, end_value);
}

Sequence DOBeizerButterfly(Node& node, Vec3 end_value, Vec3 euler_angles) {
  // One arc serves both the turn and the flight. The overload that takes two end points might
  // choose the lower arc, and the node would then set off in another direction than it had turned
  // to.
  const std::vector<Vec3> arc = Arc(node.WorldPosition(), end_value);
  // The direction from the start to a point 1% along the curve stands in for the curve's direction
  // at its start.
  const Vec3 heading =
      MathHelper::Angle(arc.front(), MathHelper::Beizer(arc, kLookAhead), kRight) + euler_angles;
  // A turn of 90 degrees takes a quarter of a second. The angles are compared as plain numbers, so
  // from 350 to 10 counts as 340 degrees.
  const float turn_time = glm::distance(heading, node.WorldRotation()) / kTurnSpeed;
  const Tween turn = TweenValue(
      node, [&node] { return node.WorldRotation(); },
      [&node](Vec3 angles) { node.SetWorldRotation(angles); }, heading, turn_time);

  const auto face = [&node, euler_angles](Vec3 next) {
    const Vec3 here = node.WorldPosition();
    constexpr float kLeastStep = 1e-4f;  // below this the direction is rounding noise
    // The first step may lie on the node's own position; skipping it keeps the heading that the
    // turn has reached.
    if (glm::distance(here, next) < kLeastStep) return;
    node.SetWorldRotation(MathHelper::Angle(here, next, kRight) + euler_angles);
  };
  const float flight_time = FlightTime(node, end_value, kLongestButterflyFlight);
  return Sequence().Append(turn).Append(DOBeizer(node, flight_time, arc, face));
}

Tween DOShakeRotateZ(Node& node, float strength, int count, float duration) {
  return TweenProgress(node, duration,
                       [&node, strength, count, z = node.LocalRotation().z](float t) {
                         // Each swing is half a sine wave, so `count` 3 peaks on the positive
                         // side, the negative and the positive again. A whole count ends at a sine
                         // of about 0, back at the angle held when the shake was built.
                         SetAngleZ(node, z + strength * std::sin(t * std::numbers::pi * count));
                       });
}

Tween DORotateZ(Node& node, float end_value, float duration) {
  return TweenValue(
      node, [&node] { return node.LocalRotation().z; }, [&node](float z) { SetAngleZ(node, z); },
      end_value, duration);
}

}  // namespace Lumbrix::TransformExtension
