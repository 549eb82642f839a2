#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// Makes the back key press the button on its node, as long as that is shown and interactable.
class EscapeButtonControler final : public Component {
 private:
  void OnCreated() override;
};

}  // namespace Lumbrix
