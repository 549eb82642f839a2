#pragma once

#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {

// Tells of the pointer going down and up anywhere, whatever it hits and whatever locks are held.
class MouseHelper final : public SingletonBehaviour<MouseHelper> {
 public:
  Event<> on_mouse_down_click;
  // These two forget their listeners once they have fired.
  Event<> on_mouse_down_once_click;
  Event<> on_mouse_up_once_click;

 private:
  void OnUpdate() override;
};

}  // namespace Lumbrix
