/*
 * Sets a fitted axis of the node to its measured preferred length, while the other axis keeps its
 * size.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/engine.h"

namespace Engine {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Bind(Fields& fields) { fields("width", width)("height", height); }

void ContentSizeFitter::Fit(Axis axis) {
  if (!Fits(axis)) return;
  Vec2 size = node().Size();
  size[axis] = Layout::Measure(node(), axis).preferred;
  node().SetSize(size);
}

}  // namespace Engine
