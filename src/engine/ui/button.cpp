/*
 * Passes an activation of the control on to the listeners of `on_click`.
 */
#include "engine/ui/button.h"

#include "engine/core/component_registry.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::Activate() { on_click.Invoke(); }

}  // namespace Engine
