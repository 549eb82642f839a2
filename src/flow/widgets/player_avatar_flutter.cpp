#include "framework/lumbrix.h"

namespace Quindle {

// Floats its node gently up and down, from where it stands in its first frame.
class PlayerAvatarFlutter final : public Component {
  static constexpr Vec2 kRise{0, 10};
  static constexpr float kRiseTime = 1;

  void OnStart() override {
    const Vec2 rest = node().AnchoredPosition();
    Sequence()
        .Append(node().AnchoredMoveTo(rest + kRise, kRiseTime))
        .Append(node().AnchoredMoveTo(rest, kRiseTime))
        .SetLoops(kEndless)
        .SetTarget(*this);
  }
};

REGISTER_COMPONENT(PlayerAvatarFlutter);

}  // namespace Quindle
