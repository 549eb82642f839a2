#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

// A control that is on or off, and flips when it is clicked. It shows one node for each state.
class Toggle final : public Selectable {
 public:
  void Bind(Fields& fields) override;

  bool IsOn() const { return is_on; }
  // Tells the listeners when this is a change.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  Event<bool> on_value_changed;

 private:
  void OnCreated() override { SetOnSilently(is_on); }
  void Activate() override { SetOn(!is_on); }

  bool is_on = false;
  Ref<Node> on_look;
  Ref<Node> off_look;
};

}  // namespace Engine
