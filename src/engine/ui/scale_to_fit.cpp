/*
 * Scales a node down by the tighter ratio of its size to its preferred size.
 */
#include "engine/ui/scale_to_fit.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"

namespace Engine {

REGISTER_COMPONENT(ScaleToFit);

void ScaleToFit::Fit() {
  const Vec2 room = node().Size();
  float scale = 1;
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float wanted = Layout::Measure(node(), axis).preferred;
    // A preferred 300 in a room of 200 gives 0.67.
    if (wanted > room[axis]) scale = std::min(scale, room[axis] / wanted);
  }
  node().SetLocalScale(scale);
}

}  // namespace Engine
