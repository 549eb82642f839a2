/*
 * Applies a group's fade through the scope handed down while drawing, and its lock through a walk
 * up the tree.
 */
#include "engine/ui/canvas_group.h"

#include "engine/draw/draw_scope.h"
#include "engine/engine.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  // A disabled group counts as absent. One locked group is enough to refuse, whatever the groups
  // below it say.
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Bind(Fields& fields) {
  fields("alpha", alpha)("interactable", interactable)("blocks_raycasts", blocks_raycasts);
}

void CanvasGroup::Enclose(DrawScope& scope) {
  // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
  scope.tint.a *= Clamp01(alpha);
  if (alpha <= 0) scope.hidden = true;
}

Tween CanvasGroup::FadeTo(float target, float seconds) {
  return TweenValue(
      *this, [this] { return alpha; }, [this](float value) { alpha = value; }, target, seconds);
}

}  // namespace Engine
