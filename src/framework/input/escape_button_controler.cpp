#include "framework/input/escape_button_controler.h"

#include "engine/ui/button.h"
#include "framework/scenes/base_scene.h"

namespace Lumbrix {

REGISTER_COMPONENT(EscapeButtonControler);

void EscapeButtonControler::OnCreated() {
  const Ref<Button> button = node().Get<Button>();
  const Ref<BaseScene> scene = node().InParents<BaseScene>();
  if (!button || !scene) return;
  scene->on_esc_click = [button] {
    if (button) button->Press();
  };
}

}  // namespace Lumbrix
