#include "engine/ui/canvas_scaler.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace Engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Bind(Fields& fields) { fields("reference", reference)("match", match); }

float CanvasScaler::ScaleFor(Vec2 view_size) const {
  const Vec2 ratio = view_size / reference;
  if (!match) return std::min(ratio.x, ratio.y);
  // Blended geometrically, so that twice as wide and half as high cancel out at 0.5.
  return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

void CanvasScaler::OnCreated() {
  if (const Ref<Canvas> canvas = node().Get<Canvas>()) canvas->Fit();
}

}  // namespace Engine
