#include "engine/engine.h"
#include "framework/lumbrix.h"
#include "platform/random.h"

namespace Quindle {

// Sways a plant from side to side, each a little differently.
class CropEasing final : public Component {
  static constexpr float kLeastAngle = 2;
  static constexpr float kMostAngle = 5;
  static constexpr float kSwayTime = 2;

  void OnCreated() override {
    Platform::Random& random = GetHost().random();
    float angle = random.Range(kLeastAngle, kMostAngle);
    if (random.Range(0, 2) == 0) angle = -angle;
    node().SetLocalRotation(-angle);
    Sequence()
        .Append(node().RotateTo(angle, kSwayTime))
        .Append(node().RotateTo(-angle, kSwayTime))
        .SetLoops(kEndless)
        .SetTarget(*this);
  }
};

// Lets a plant breathe: a little wider or narrower, and back.
class CropZoom final : public Component {
  static constexpr float kNarrowest = 0.9f;
  static constexpr float kWidest = 1.1f;
  static constexpr float kBreathTime = 1;

  void OnCreated() override {
    Sequence()
        .Append(node().ScaleXTo(GetHost().random().Range(kNarrowest, kWidest), kBreathTime))
        .Append(node().ScaleXTo(1, kBreathTime))
        .SetLoops(kEndless)
        .SetTarget(*this);
  }
};

REGISTER_COMPONENT(CropEasing);
REGISTER_COMPONENT(CropZoom);

}  // namespace Quindle
