#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

// A control that tells its listeners when it is clicked. Any graphic on or below its node is its
// hit area.
class Button final : public Selectable {
 public:
  Event<> on_click;

 private:
  void Activate() override;
};

}  // namespace Engine
