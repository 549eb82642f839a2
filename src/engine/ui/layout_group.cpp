/*
 * Shared groundwork for groups: which children count, how much room they have and how a child is
 * put at a given start and length. It works on one axis at a time, so a pass over widths leaves
 * heights alone, and the other way round.
 */
#include "engine/ui/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/layout_element.h"

namespace Engine {

void LayoutGroup::Bind(Fields& fields) { fields("padding", padding)("align", align); }

std::vector<Ref<Node>> LayoutGroup::Items() const {
  std::vector<Ref<Node>> items = node().Children();
  // Only an enabled element can take its node out. The remaining children keep their order.
  std::erase_if(items, [](const Ref<Node>& child) {
    const auto* element = FirstEnabled<LayoutElement>(*child);
    return !child->IsActive() || (element && element->ignore_layout);
  });
  return items;
}

float LayoutGroup::Room(Axis axis) const { return (node().Size() - padding.Total())[axis]; }

float LayoutGroup::Lead(Axis axis, float unused) const {
  const Vec2 fraction = FractionOf(align);
  // The fraction counts upwards while vertical starts count down from the top, hence the 1 - y.
  // Content that is too long gives a negative `unused`, and so a lead that overflows by the same
  // alignment.
  return unused * (axis == kHorizontal ? fraction.x : 1 - fraction.y);
}

void LayoutGroup::Place(Node& item, Axis axis, float start, float length) const {
  constexpr Vec2 kTopLeft{0, 1};
  // Read before the anchors change, as a stretched item's size depends on them. With both anchors
  // on one point, the size delta is the size itself.
  Vec2 size = item.Size();
  size[axis] = length;
  item.SetAnchors(kTopLeft, kTopLeft);
  item.SetSizeDelta(size);

  Vec2 position = item.AnchoredPosition();
  // The position is that of the pivot: padding 10, start 20, length 100 and pivot 0.5 give 80
  // across. Downwards the same numbers give -80, because y grows upwards from the top-left anchor.
  position[axis] = axis == kHorizontal ? padding.left + start + length * item.Pivot().x
                                       : -(padding.top + start + length * (1 - item.Pivot().y));
  item.SetAnchoredPosition(position);
}

void LayoutGroup::MarkIfEnabled() {
  if (IsEnabled()) Layout::MarkDirty(node());
}

}  // namespace Engine
