#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// The first thing that exists in a new world. It loads the two bundles that everything else needs,
// creates the app object and goes.
class QuindleSplash final : public Component {
 private:
  void OnCreated() override;
  void CreateApp();
};

}  // namespace Quindle
