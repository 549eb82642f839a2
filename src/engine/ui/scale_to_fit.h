#pragma once

#include "engine/core/component.h"

namespace Engine {

// Shrinks its node around its pivot, and never grows it, so that what its layout group asks for
// fits inside the node's own size: for a row of any length in a place of fixed size, such as a
// price.
class ScaleToFit final : public Component {
 private:
  void OnCreated() override { Fit(); }
  void OnResized() override { Fit(); }
  void OnChildrenChanged() override { Fit(); }
  void OnChildResized() override { Fit(); }

  void Fit();
};

}  // namespace Engine
