/*
 * Reads and writes the drawing order and the input switch directly on the node's engine
 * components, which GetOrAdd supplies, so no second copy can go stale.
 */
#include "framework/scenes/ui_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Lumbrix {

REGISTER_COMPONENT(BackgroundCanvas);
REGISTER_COMPONENT(UICanvas);

void BackgroundCanvas::UpdateLayer(int layer) { GetCanvas().order = layer; }

int BackgroundCanvas::GetLayer() const { return GetCanvas().order; }

Canvas& BackgroundCanvas::GetCanvas() const { return *node().GetOrAdd<Canvas>(); }

void UICanvas::SetGraphicRaycaster(bool enabled) { Raycaster().SetEnabled(enabled); }

bool UICanvas::GetGraphicRaycaster() const { return Raycaster().IsEnabled(); }

void UICanvas::OnCreated() {
  BackgroundCanvas::OnCreated();
  // Called for its side effect: the raycaster exists from creation on.
  Raycaster();
}

GraphicRaycaster& UICanvas::Raycaster() const { return *node().GetOrAdd<GraphicRaycaster>(); }

}  // namespace Lumbrix
