#include "engine/core/view.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Enlarges a backdrop on a screen canvas as far as it takes to leave no edge in sight. On all usual
// windows that is not at all.
class CoverView final : public Component {
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    const Vec2 needed = PerWorld<View>().WorldSize() * kPixelsPerUnit / node().Size();
    const float scale = std::max({1.f, needed.x, needed.y});
    if (scale != node().LocalScale().x) node().SetLocalScale(scale);
  }
};

REGISTER_COMPONENT(CoverView);

}  // namespace Quindle
