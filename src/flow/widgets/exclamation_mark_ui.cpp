#include "framework/extensions/transform_extension.h"

namespace Quindle {

// Makes an attention mark hop and wiggle for as long as it exists. It rests at y = 0.
class ExclamationMarkUI final : public Component {
  static constexpr float kHopHeight = 35;
  static constexpr float kHopTime = 0.5f;
  static constexpr float kWiggleDegrees = 15;
  static constexpr int kWiggles = 4;
  static constexpr float kWiggleTime = 1;
  static constexpr float kRestTime = 0.5f;

  void OnCreated() override {
    Sequence()
        .Append(node().MoveYTo(kHopHeight, kHopTime))
        .Append(TransformExtension::DOShakeRotateZ(node(), kWiggleDegrees, kWiggles, kWiggleTime))
        .Append(node().MoveYTo(0, kHopTime))
        .AppendInterval(kRestTime)
        .SetLoops(kEndless)
        .SetTarget(*this);
  }
};

REGISTER_COMPONENT(ExclamationMarkUI);

}  // namespace Quindle
