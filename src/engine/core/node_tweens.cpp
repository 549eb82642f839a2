// The stock motions of a node.

#include <cmath>

#include "engine/core/node.h"

namespace Engine {
namespace {

// How to read and write a node's position in one space.
struct Space {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Point);
};
constexpr Space kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Space kWorld{&Node::WorldPosition, &Node::SetWorldPosition};

constexpr int kX = 0, kY = 1;

// Getter and setter have separate type parameters because they may differ: LocalPosition gives a
// Vec3 while SetLocalPosition takes a Point.
template <class Value, class Param>
Tween Property(Node& node, Value (Node::*get)() const, void (Node::*set)(Param), Value to,
               float seconds) {
  return TweenValue(
      node, [&node, get] { return (node.*get)(); },
      [&node, set](Value value) { (node.*set)(value); }, to, seconds);
}

// Reads the other axes anew at every step, so that each axis can have a tween of its own.
template <class Value, class Param>
Tween Axis(Node& node, Value (Node::*get)() const, void (Node::*set)(Param), int axis, float to,
           float seconds) {
  const auto set_axis = [&node, get, set, axis](float value) {
    Value whole = (node.*get)();
    whole[axis] = value;
    (node.*set)(whole);
  };
  return TweenValue(
      node, [&node, get, axis] { return (node.*get)()[axis]; }, set_axis, to, seconds);
}

Tween Jump(Node& node, Space space, Vec3 to, float height, int jumps, float seconds) {
  // The start position is read when `begin` runs, not when the tween is made, and stays fixed for
  // all steps that follow.
  const auto begin = [=, &node]() -> Tween::Step {
    return [=, &node, from = (node.*space.get)()](float t) {
      // Progress within the current hop: with 2 jumps, t = 0.75 gives 1.5, so 0.5 of the second
      // hop. At t = 1 it falls back to 0, which lands the node on `to`. The maximum keeps one hop
      // when `jumps` is 0 or less.
      const float arc = std::fmod(t * std::max(jumps, 1), 1.f);
      Vec3 position = Mix(from, to, t);
      // The parabola is 0 at both ends of a hop and reaches `height` at arc = 0.5. It is added to
      // a base line that eases from one y to the other.
      position.y = Mix(from.y, to.y, Evaluate(Ease::kOutQuad, t)) + 4 * height * arc * (1 - arc);
      (node.*space.set)(position);
    };
  };
  // The step shapes its own motion, so an even t keeps the hops equally long.
  return MakeTween(node, seconds, begin).SetEase(Ease::kLinear);
}

// Moves a node along straight lines and reports each corner as it is passed.
class PathWalk {
 public:
  PathWalk(Node& node, Space space, std::vector<Vec3> waypoints, Node::WaypointCallback callback)
      : node(node), space(space), points(std::move(waypoints)), on_waypoint(std::move(callback)) {
    // The node's own position becomes point 0, so the first waypoint given has index 1, and that
    // is the number the callback gets for it.
    points.insert(points.begin(), (node.*space.get)());
    for (size_t i = 1; i < points.size(); ++i) {
      // Entry i is the length of the path from the start to point i: corners (0, 0), (3, 0) and
      // (3, 4) give 0, 3 and 7.
      distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
  }

  void operator()(float t) {
    // Clamped, so that an ease that overshoots cannot leave the path.
    const float walked = Clamp01(t) * distances.back();
    // Finds the last corner reached. Because the comparison includes equality, waypoints that
    // coincide are stepped over together, and PointAt never divides by a zero length.
    size_t passed = 0;
    while (passed + 1 < points.size() && distances[passed + 1] <= walked) ++passed;
    (node.*space.set)(PointAt(passed, walked));
    // Lowering the count lets the corners be reported again. The calls come after the move, one
    // for each corner, even when a single step passes several.
    reported = std::min(reported, passed);  // a loop has begun again
    while (reported < passed) Call(on_waypoint, static_cast<int>(++reported));
  }

 private:
  Vec3 PointAt(size_t corner, float walked) const {
    if (corner + 1 == points.size()) return points.back();
    const float length = distances[corner + 1] - distances[corner];
    // With distances 0, 3 and 7, a walk of 5 is (5 - 3) / 4 = 0.5 of the way from corner 1 to
    // corner 2.
    return Mix(points[corner], points[corner + 1], (walked - distances[corner]) / length);
  }

  Node& node;
  Space space;
  std::vector<Vec3> points;
  Node::WaypointCallback on_waypoint;
  std::vector<float> distances{0};
  size_t reported = 0;
};

Tween Walk(Node& node, Space space, std::vector<Vec3> points, float seconds,
           Node::WaypointCallback on_waypoint) {
  // The walk is built when this runs, so it measures the path from where the node is then. The
  // lambda keeps its own copy of the points for that.
  return MakeTween(node, seconds, [=, &node]() -> Tween::Step {
    return PathWalk(node, space, points, on_waypoint);
  });
}

}  // namespace

Tween Node::MoveTo(Point position, float seconds) {
  return Property(*this, kLocal.get, kLocal.set, Vec3(position), seconds);
}

Tween Node::MoveXTo(float x, float seconds) {
  return Axis(*this, kLocal.get, kLocal.set, kX, x, seconds);
}

Tween Node::MoveYTo(float y, float seconds) {
  return Axis(*this, kLocal.get, kLocal.set, kY, y, seconds);
}

Tween Node::MoveBy(Point distance, float seconds) {
  return MakeTween(*this, seconds, [this, by = Vec3(distance)]() -> Tween::Step {
    return [this, by, from = LocalPosition()](float t) { SetLocalPosition(from + by * t); };
  });
}

Tween Node::MoveWorldTo(Point position, float seconds) {
  return Property(*this, kWorld.get, kWorld.set, Vec3(position), seconds);
}

Tween Node::AnchoredMoveTo(Vec2 position, float seconds) {
  return Property(*this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween Node::AnchoredMoveXTo(float x, float seconds) {
  return Axis(*this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kX, x, seconds);
}

Tween Node::AnchoredMoveYTo(float y, float seconds) {
  return Axis(*this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kY, y, seconds);
}

Tween Node::SizeDeltaTo(Vec2 value, float seconds) {
  return Property(*this, &Node::SizeDelta, &Node::SetSizeDelta, value, seconds);
}

Tween Node::ScaleTo(Vec3 value, float seconds) {
  return Property<Vec3, Vec3>(*this, &Node::LocalScale, &Node::SetLocalScale, value, seconds);
}

Tween Node::ScaleXTo(float x, float seconds) {
  return Axis<Vec3, Vec3>(*this, &Node::LocalScale, &Node::SetLocalScale, kX, x, seconds);
}

Tween Node::ScaleYTo(float y, float seconds) {
  return Axis<Vec3, Vec3>(*this, &Node::LocalScale, &Node::SetLocalScale, kY, y, seconds);
}

Tween Node::RotateTo(Vec3 euler, float seconds, Turn turn) {
  return MakeTween(*this, seconds, [this, euler, turn]() -> Tween::Step {
    // Wraps the difference, not the two ends; any other turn keeps it whole, so a target of 720
    // from 0 makes two full turns.
    const Vec3 by = turn == Turn::kShortest ? WrapAngles(euler - rotation) : euler - rotation;
    // Counted back from the target, so t = 1 gives exactly `euler`: from 30 to 90, `by` is 60 and
    // t = 0.5 gives 60.
    return [this, by, euler](float t) { SetLocalRotation(euler - by * (1 - t)); };
  });
}

Tween Node::RotateBy(Vec3 euler, float seconds) {
  return MakeTween(*this, seconds, [this, euler]() -> Tween::Step {
    // Each angle is worked out from the fixed start. Reading the rotation back would lose full
    // turns, since SetLocalRotation wraps what it stores.
    return [this, euler, from = rotation](float t) { SetLocalRotation(from + euler * t); };
  });
}

Tween Node::JumpTo(Point position, float height, int jumps, float seconds) {
  return Jump(*this, kLocal, position, height, jumps, seconds);
}

Tween Node::JumpWorldTo(Point position, float height, int jumps, float seconds) {
  return Jump(*this, kWorld, position, height, jumps, seconds);
}

Tween Node::MoveAlong(std::vector<Vec3> points, float seconds, WaypointCallback on_waypoint) {
  return Walk(*this, kLocal, std::move(points), seconds, std::move(on_waypoint));
}

Tween Node::MoveWorldAlong(std::vector<Vec3> points, float seconds, WaypointCallback on_waypoint) {
  return Walk(*this, kWorld, std::move(points), seconds, std::move(on_waypoint));
}

}  // namespace Engine
