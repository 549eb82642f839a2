#include <cmath>
#include <numbers>

#include "framework/lumbrix.h"

namespace Quindle {

// The endless, gentle motion of a piece of scenery around the place that its template gives it: a
// cloud drifts, a duck bobs, sails turn, snow falls.
class SceneryMotion final : public Component {
 public:
  void Bind(Fields& fields) override {
    fields("sway", sway)("tilt", tilt)("periods", periods);
    fields("spin", spin)("fall", fall)("fall_time", fall_time)("head_start", head_start);
  }

 private:
  void OnCreated() override { rest = node().AnchoredPosition(); }

  void OnUpdate() override {
    const double time = Time::Now() + head_start;
    const auto wave = [time](float period) {
      return static_cast<float>(std::sin(2 * std::numbers::pi * time / period));
    };
    const float fallen = fall * static_cast<float>(std::fmod(time / fall_time, 1));
    node().SetAnchoredPosition(rest +
                               Vec2(sway.x * wave(periods.x), sway.y * wave(periods.y) - fallen));
    node().SetLocalRotation(tilt * wave(periods.y) +
                            static_cast<float>(std::fmod(spin * time, 360)));
  }

  Vec2 sway{0};          // to either side, and up and down
  float tilt = 0;        // degrees to either side, in step with the up and down
  Vec2 periods{1};       // of the two sways, in seconds
  float spin = 0;        // degrees a second
  float fall = 0;        // how far it sinks before it starts again
  float fall_time = 1;   // and how long that takes
  float head_start = 0;  // seconds, so that neighbours are not in step

  Vec2 rest{0};
};

REGISTER_COMPONENT(SceneryMotion);

}  // namespace Quindle
