/*
 * Keeps no state of its own, but reads and sets the UIComplex on its node.
 */
#include "framework/ui/ui_toggle.h"

#include "engine/ui/button.h"
#include "framework/ui/ui_complex.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIToggle);

void UIToggle::SetState(bool is_default, OrvelEventBool::Callback listener) {
  UIComplex& complex = *node().Get<UIComplex>();
  complex.SetState(is_default);
  complex.on_changed.Add(std::move(listener));
}

bool UIToggle::GetState() const { return !node().Get<UIComplex>()->IsDefault(); }

void UIToggle::OnCreated() {
  // GetState is the opposite of IsDefault, so passing it back as `is_default` flips the switch:
  // lit gives true, which sets the default look.
  node().Get<Button>()->on_click.Add(this, [this] { SetState(GetState()); });
}

}  // namespace Lumbrix
