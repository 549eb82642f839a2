/*
 * Finds what lies under a point by walking the node tree from the root and collecting hits in tree
 * order. A node can be hit once an enabled raycaster is on or above it, one of its graphics wants
 * the pointer, and no filter or clip rules the point out. The hits are then sorted by drawing
 * order and returned in reverse.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/scene_tree.h"
#include "engine/draw/draw_scope.h"
#include "engine/engine.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rectangles.h"

namespace Engine {
namespace {

struct Hit {
  int order;
  Ref<Node> node;
};

// Inside means on the same side of the edges, whichever way the corners wind. A point outside sees
// both sides, and an empty polygon gives neither, so it contains nothing.
bool Contains(const Polygon& convex, Vec2 point) {
  bool on_left = false, on_right = false;
  for (size_t i = 0; i < convex.size(); ++i) {
    const float side = Cross(convex[(i + 1) % convex.size()] - convex[i], point - convex[i]);
    on_left |= side > 0;
    on_right |= side < 0;
  }
  return on_left != on_right;
}

bool PassesFilters(const Node& node, Vec2 point) {
  bool passes = true;
  ForEachEnabled<RaycastFilter>(node, [&](const RaycastFilter& filter) {
    passes = passes && filter.IsRaycastLocationValid(point);
  });
  return passes;
}

bool Catches(const Node& node, Vec2 point) {
  if (!RectContains(node, point)) return false;
  bool catches = false;
  ForEachEnabled<Graphic>(node, [&](const Graphic& graphic) { catches |= graphic.raycast_target; });
  return catches;
}

// Hands down the same scope as drawing does, so that order and clipping cannot disagree with it.
void Collect(Node& node, DrawScope scope, bool listening, Vec2 point, std::vector<Hit>& hits) {
  if (!node.IsActive() || (node.IsOneSided() && node.FacesAway())) return;
  if (const auto raycaster = node.Get<GraphicRaycaster>()) {
    // Leaves out the whole subtree, even when a raycaster further up is enabled.
    if (!raycaster->IsEnabled()) return;
    listening = true;
  }
  if (!PassesFilters(node, point)) return;
  // `scope` is this call's own copy, so changes reach the children but not the siblings.
  ForEachEnabled<Drawable>(node, [&](Drawable& drawable) { drawable.Enclose(scope); });
  if (listening && Catches(node, point) && (!scope.clip || Contains(*scope.clip, point))) {
    hits.push_back({scope.order, node});
  }
  for (const auto& child : node.ChildList()) Collect(*child, scope, listening, point, hits);
}

}  // namespace

REGISTER_COMPONENT(GraphicRaycaster);

std::vector<Ref<Node>> GraphicRaycaster::RaycastAll(Vec2 world_point) {
  std::vector<Hit> hits;
  Collect(RootNode(), {}, false, world_point, hits);
  // Stable, so that equal orders stay in tree order: A, B and C with orders 0, 5 and 0 come out as
  // B, C, A after the reversal.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.order < b.order; });
  std::vector<Ref<Node>> nodes;
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) nodes.push_back(hit->node);
  return nodes;
}

Ref<Node> GraphicRaycaster::Raycast(Vec2 world_point) {
  const auto nodes = RaycastAll(world_point);
  return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace Engine
