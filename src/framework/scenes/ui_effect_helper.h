#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// An overlay canvas for effects that belong to no scene; there is one for each drawing order that
// is asked for. Put things under its `node()`.
class UIEffectHelper final : public Component {
 public:
  // Above every scene.
  static constexpr int kTopOrder = 32767;

  static UIEffectHelper& Get(int order_layer = kTopOrder);
};

}  // namespace Lumbrix
