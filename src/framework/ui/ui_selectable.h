#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Makes its node squash and stretch when pressed, in place of its button's own sinking.
class UISelectable final : public Component, public PressHandler {
 public:
  void Bind(Fields& fields) override { fields("breathe_y", breathe_y); }

  void OnPointerDown(const PointerEvent&) override;

 private:
  void OnCreated() override;

  bool breathe_y = false;  // only up and down
};

}  // namespace Lumbrix
