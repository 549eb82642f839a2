/*
 * Plays a breathing animation on a press.
 */
#include "framework/ui/ui_selectable.h"

#include "engine/ui/button.h"
#include "framework/extensions/transform_extension.h"

namespace Lumbrix {

REGISTER_COMPONENT(UISelectable);

void UISelectable::OnPointerDown(const PointerEvent&) {
  const Ref<Button> button = node().Get<Button>();
  // A node without a button still animates, but one whose button is not interactable does not.
  if (button && !button->IsInteractable()) return;
  breathe_y ? TransformExtension::DOBreatheY(node()) : TransformExtension::DOBreathe(node());
}

void UISelectable::OnCreated() {
  // Otherwise the button's reaction and the animation would both answer one press.
  if (const Ref<Button> button = node().Get<Button>()) button->reacts = false;
}

}  // namespace Lumbrix
