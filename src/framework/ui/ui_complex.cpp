/*
 * Shows one of two nodes and reports changes of state.
 */
#include "framework/ui/ui_complex.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIComplex);

void UIComplex::Bind(Fields& fields) {
  fields("default_object", default_object)("light_object", light_object)("is_default", is_default);
}

void UIComplex::SetState(bool to_default) {
  // The nodes are set even when the state stays the same, so OnCreated can apply the starting look
  // without an event.
  if (default_object) default_object->SetActive(to_default);
  if (light_object) light_object->SetActive(!to_default);
  if (std::exchange(is_default, to_default) != to_default) on_changed.Invoke(to_default);
}

}  // namespace Lumbrix
