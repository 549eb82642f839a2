/*
 * Draws a shade with a rounded hole around a target, and can let touches through to a chosen node.
 * SetTarget places the hole and ties it to the target, and OnUpdate then carries the target's
 * moves and changes of size over to it. Draw builds the shade from ever wider outlines of the
 * hole, each joined to the one before, so that colours blend in the strips between them.
 */
#include "flow/tutorials/base_tutorial.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/ui/rectangles.h"

namespace Quindle {
namespace {

// In the order of the angles that AddContour sweeps, a quarter turn for each; another order would
// tangle the outline.
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr int kCornerSegments = 16;
constexpr int kContourPoints = kCorners.size() * (kCornerSegments + 1);
// How far from the hole's edge the rim is brightest, ends, and has faded into the shade.
constexpr float kRimStart = 2;
constexpr float kRimEnd = 6;
constexpr float kGlowEnd = 14;

// Adds the hole's outline, grown by `distance`, and joins it to the outline added before it.
void AddContour(Mesh& mesh, const BaseTutorial::Hole& hole, float distance, Color color) {
  const int first = static_cast<int>(mesh.vertices.size());
  // Capped at half the shorter side, so that the arcs cannot overlap: a 40 by 20 hole with a
  // radius of 30 gets 10, and its pivots lie 10 to either side of the centre.
  const float radius = std::min({hole.corner_radius, hole.size.x / 2, hole.size.y / 2});
  for (size_t corner = 0; corner < kCorners.size(); ++corner) {
    const Vec2 pivot = hole.center + kCorners[corner] * (hole.size / 2.f - radius);
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float quarters = static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments;
      const float angle = quarters * std::numbers::pi_v<float> / 2;
      const Vec2 outwards(std::cos(angle), std::sin(angle));
      mesh.vertices.push_back({.position = pivot + outwards * (radius + distance), .color = color});
    }
  }
  // The first outline has none to join. The indices below reach back exactly one outline, so the
  // mesh must hold nothing but outlines.
  if (first == 0) return;
  for (int i = 0; i < kContourPoints; ++i) {
    const int here = first + i;
    const int next = first + (i + 1) % kContourPoints;
    mesh.indices.insert(mesh.indices.end(), {here, next, here - kContourPoints, next,
                                             next - kContourPoints, here - kContourPoints});
  }
}

}  // namespace

void BaseTutorial::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("rim_color", rim_color)("margin", margin);
}

void BaseTutorial::SetTarget(const Ref<Node>& target, bool pass_through, float local_scale) {
  if (!target) return Shut();
  if (pass_through) pass_through_area = target;
  CloseIn(BoundsIn(*target, node()), local_scale);
  Follow(target);
}

float BaseTutorial::RimReach() const { return margin + kRimEnd; }

void BaseTutorial::Follow(const Ref<Node>& target) {
  followed = target;
  const Rect bounds = BoundsIn(*target, node());
  // Measured from the hole as it stands now, so the hole must be in place before this call.
  offset_from_followed = hole.center - bounds.Center();
  followed_size = bounds.Size();
}

// A target that grows, such as a field that widens while it is typed in, keeps its margin in the
// hole.
void BaseTutorial::OnUpdate() {
  if (!followed) return;
  const Rect bounds = BoundsIn(*followed, node());
  hole.center = bounds.Center() + offset_from_followed;
  // Adds only the growth since the last update: a target that goes from 100 to 120 wide takes a
  // 140 wide hole to 160.
  hole.size += bounds.Size() - std::exchange(followed_size, bounds.Size());
}

void BaseTutorial::Shut() {
  // Stops the tweens first, as one still running could open the hole again.
  KillTweens(this);
  followed = nullptr;
  hole = {};
}

// False inside the active pass-through node, where the shade gives the touch up; elsewhere the
// shade takes it.
bool BaseTutorial::IsRaycastLocationValid(Vec2 world_point) const {
  return !pass_through_area || !pass_through_area->IsActiveInHierarchy() ||
         !RectContains(*pass_through_area, world_point);
}

void BaseTutorial::Draw(DrawList& list) {
  Mesh& mesh = list.Scratch();
  if (hole.size.x > 0 && hole.size.y > 0) {
    // Nothing is drawn inside this outline, which leaves the hole clear. With a margin of 10 the
    // four lie at 10, 12, 16 and 24.
    AddContour(mesh, hole, margin, rim_color.WithAlpha(0));
    AddContour(mesh, hole, margin + kRimStart, rim_color);
    AddContour(mesh, hole, margin + kRimEnd, rim_color);
    AddContour(mesh, hole, margin + kGlowEnd, color);
  } else {
    // With a hole of no size this outline shrinks to a point, and the next one closes the shade
    // around it.
    AddContour(mesh, hole, 0, color);
  }
  // Far enough to cover the node wherever the hole lies: a 300 by 400 node with the hole's centre
  // at (30, 40) gives 500 + 50 = 550.
  const float past_every_corner = glm::length(node().Size()) + glm::length(hole.center);
  AddContour(mesh, hole, past_every_corner, color);
  list.Add(mesh, Affine(node().WorldMatrix()), {});
}

}  // namespace Quindle
