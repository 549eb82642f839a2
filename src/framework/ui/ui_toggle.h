#pragma once

#include "framework/helpers/orvel_events.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Makes the button on its node flip the UIComplex beside it.
class UIToggle final : public Component {
 public:
  // Sets the switch and then adds the listener, which hears the new `IsDefault` after each flip.
  void SetState(bool is_default, OrvelEventBool::Callback listener = nullptr);
  // Whether it is lit.
  bool GetState() const;

 private:
  void OnCreated() override;
};

}  // namespace Lumbrix
