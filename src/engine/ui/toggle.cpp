/*
 * Keeps a two-state value and its two nodes in step: SetOn stores and shows a change before it
 * tells the listeners, and drops a repeated value.
 */
#include "engine/ui/toggle.h"

#include "engine/engine.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("is_on", is_on)("on_look", on_look)("off_look", off_look);
}

void Toggle::SetOn(bool value) {
  if (is_on == value) return;
  SetOnSilently(value);
  on_value_changed.Invoke(value);
}

void Toggle::SetOnSilently(bool value) {
  is_on = value;
  if (on_look) on_look->SetActive(is_on);
  if (off_look) off_look->SetActive(!is_on);
}

}  // namespace Engine
