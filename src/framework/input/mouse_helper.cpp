#include "framework/input/mouse_helper.h"

#include "engine/core/input.h"

namespace Lumbrix {

void MouseHelper::OnUpdate() {
  const Input& input = PerWorld<Input>();
  if (input.PointerPressed()) {
    on_mouse_down_click.Invoke();
    std::exchange(on_mouse_down_once_click, {}).Invoke();
  }
  if (input.PointerReleased()) std::exchange(on_mouse_up_once_click, {}).Invoke();
}

}  // namespace Lumbrix
