/*
 * Lays children out in a line. Measure adds up what the items ask for along the line and takes the
 * largest across it; Arrange then turns the same item measurements into places. Both go through
 * MeasureItem, so what the group asks of its own parent agrees with what it hands out.
 */
#include "engine/ui/linear_layout_group.h"

#include "engine/engine.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/enabled_components.h"

namespace Engine {

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("spacing", spacing);
  fields("control_width", control[kHorizontal])("control_height", control[kVertical]);
  fields("expand_width", expand[kHorizontal])("expand_height", expand[kVertical]);
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) const {
  const bool along = axis == direction;
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  const auto items = Items();
  LayoutSize total;
  for (const Ref<Node>& item : items) {
    const LayoutSize size = MeasureItem(*item, axis);
    // Items of 100 and 60 with spacing 10 and padding 5 on each side ask for 100 + 60 + 10 + 10 =
    // 180 along the line, and 100 + 10 = 110 across it.
    total = {join(total.min, size.min), join(total.preferred, size.preferred),
             join(total.flexible, size.flexible)};
  }
  // The check for no items also keeps the unsigned size() - 1 from wrapping round.
  const float gaps = along && !items.empty() ? spacing * (items.size() - 1) : 0;
  const float extra = padding.Total()[axis] + gaps;
  return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
  if (axis == direction) return ArrangeAlong();
  ArrangeAcross(axis);
}

LayoutSize LinearLayoutGroup::MeasureItem(const Node& item, Axis axis) const {
  if (control[axis] || expand[axis]) {
    LayoutSize size = Layout::Measure(item, axis);
    // A child that is already more flexible keeps its larger share.
    if (expand[axis]) size.flexible = std::max(size.flexible, 1.f);
    return size;
  }
  // A fitter runs after its group, which must plan with the size that it is about to set.
  const auto* fitter = FirstEnabled<ContentSizeFitter>(item);
  const float length =
      fitter && fitter->Fits(axis) ? Layout::Measure(item, axis).preferred : item.Size()[axis];
  // Equal min and preferred with no flexibility means that an uncontrolled item is neither
  // squeezed nor stretched along the line.
  return {length, length, 0};
}

void LinearLayoutGroup::ArrangeAlong() {
  // The total includes padding and gaps, so it is compared with the node's full size and not with
  // Room.
  const LayoutSize total = Measure(direction);
  const float length = node().Size()[direction];
  const float give = total.preferred - total.min;
  // How far items get from min (0) to preferred (1). With min 100 and preferred 200, a length of
  // 150 gives 0.5 and every item stops halfway. When the two are equal there is nothing to give,
  // and the division by zero is avoided.
  const float comfort = give > 0 ? Clamp01((length - total.min) / give) : 1;
  // Negative when even the minimums do not fit; the items then keep them and overflow by the
  // alignment.
  const float unused = length - Mix(total.min, total.preferred, comfort);
  const bool shared_out = unused > 0 && total.flexible > 0;

  float start = shared_out ? 0 : Lead(direction, unused);
  for (const Ref<Node>& item : Items()) {
    const LayoutSize size = MeasureItem(*item, direction);
    // With 60 unused and flexibilities of 1 and 2, the items gain 20 and 40.
    const float share = shared_out ? unused * size.flexible / total.flexible : 0;
    const float item_length = Mix(size.min, size.preferred, comfort) + share;
    Place(*item, direction, start, item_length);
    start += item_length + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
  const float room = Room(axis);
  for (const Ref<Node>& item : Items()) {
    const LayoutSize size = MeasureItem(*item, axis);
    const float length =
        std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
    // A minimum beats the room: with room 100 and min 120 the item gets 120, and the lead is
    // worked out from -20.
    Place(*item, axis, Lead(axis, room - length), length);
  }
}

}  // namespace Engine
