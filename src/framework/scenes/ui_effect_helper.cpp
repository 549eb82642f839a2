/*
 * Makes an overlay node on the first request for a drawing order in a world and returns the same
 * one afterwards.
 */
#include "framework/scenes/ui_effect_helper.h"

#include <map>

#include "engine/ui/canvas_scaler.h"
#include "framework/scenes/ui_canvas.h"

namespace Lumbrix {
namespace {

struct Overlays {
  std::map<int, Ref<UIEffectHelper>> by_order;
};

}  // namespace

UIEffectHelper& UIEffectHelper::Get(int order_layer) {
  // A reference into the map, so the assignment below stores the new overlay.
  Ref<UIEffectHelper>& overlay = PerWorld<Overlays>().by_order[order_layer];
  if (!overlay) {
    const Ref<Node> node = Node::Create("UIEffect");
    node->Add<CanvasScaler>()->match = 0;  // the width decides
    node->Add<UICanvas>()->UpdateLayer(order_layer);
    overlay = node->Add<UIEffectHelper>();
  }
  return *overlay;
}

}  // namespace Lumbrix
