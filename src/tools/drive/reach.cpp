#include "tools/drive/reach.h"

#include "engine/core/view.h"
#include "engine/core/world.h"
#include "engine/ui/graphic_raycaster.h"
#include "tools/drive/node_paths.h"

namespace Drive {

using namespace Engine;

Rect VisibleArea() {
  // A point on the very edge may be rounded out of the window.
  const Vec2 corner = PerWorld<View>().WorldSize() * 0.499f;
  return {-corner, corner};
}

bool IsReachable(const Node& node) {
  if (!VisibleArea().Contains(CenterOf(node))) return false;
  const Ref<Node> hit = GraphicRaycaster::Raycast(CenterOf(node));
  return hit && hit->IsInside(node);
}

}  // namespace Drive
