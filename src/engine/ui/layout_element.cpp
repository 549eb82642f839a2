/*
 * Replaces parts of a measured size with the values that a template sets, leaving unset ones as
 * they were measured.
 */
#include "engine/ui/layout_element.h"

#include "engine/engine.h"

namespace Engine {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Bind(Fields& fields) {
  fields("min_width", min[kHorizontal])("min_height", min[kVertical]);
  fields("preferred_width", preferred[kHorizontal])("preferred_height", preferred[kVertical]);
  fields("max_width", max[kHorizontal])("max_height", max[kVertical]);
  fields("flexible_width", flexible[kHorizontal])("flexible_height", flexible[kVertical]);
  fields("ignore_layout", ignore_layout);
}

LayoutSize LayoutElement::Amend(LayoutSize size, Axis axis) const {
  size.min = min[axis].value_or(size.min);
  size.preferred = preferred[axis].value_or(size.preferred);
  // An unset max caps nothing, and min beats max: a preferred 300 with max 200 becomes 200, but
  // with min 250 it ends at 250.
  size.preferred = std::max(size.min, std::min(size.preferred, max[axis].value_or(size.preferred)));
  size.flexible = flexible[axis].value_or(size.flexible);
  return size;
}

}  // namespace Engine
