#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// Tells the player when the disk refuses a save, and keeps trying and telling until it takes one.
class SaveWatcher final : public Component {
 private:
  void OnCreated() override;
  Routine WarnUntilStored();

  bool is_warning = false;
};

}  // namespace Quindle
