#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// Tells the player when the disk refuses a save, or the spare copy of it that a start keeps, and
// keeps trying and telling until it takes it.
class SaveWatcher final : public Component {
 private:
  void OnCreated() override;
  Routine WarnUntilStored();
  Routine WarnUntilCopied();

  bool is_warning = false;
};

}  // namespace Quindle
