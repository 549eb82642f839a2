#pragma once

#include "engine/draw/drawable.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// A ripple that spreads over its node's rectangle from where it is pressed, and fades when let go.
class MaterialButton final : public Drawable, public PressHandler, public HoverHandler {
 public:
  void Draw(DrawList& list) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { is_up = true; }
  void OnPointerExit(const PointerEvent&) override { is_up = true; }

 private:
  void OnUpdate() override;

  Vec2 point{0};
  float radius = 0;  // none shows at 0
  float faded = 0;   // 0 to 1
  bool is_up = false;
};

}  // namespace Lumbrix
