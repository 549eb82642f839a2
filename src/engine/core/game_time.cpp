/*
 * Keeps one set of clocks per world. BeginFrame moves them on, SetScale changes how fast game time
 * runs, and the rest only read; RealNow asks the host's clock instead.
 */
#include "engine/core/game_time.h"

#include <algorithm>

#include "engine/core/world.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace Engine {
namespace {

struct Clocks {
  float scale = 1;
  double delta = 0, now = 0;
  double unscaled_delta = 0, unscaled_now = 0;
  std::int64_t frame = 0;
};

Clocks& Get() { return PerWorld<Clocks>(); }

}  // namespace

float Time::Delta() { return static_cast<float>(Get().delta); }
double Time::Now() { return Get().now; }
float Time::UnscaledDelta() { return static_cast<float>(Get().unscaled_delta); }
double Time::UnscaledNow() { return Get().unscaled_now; }
double Time::RealNow() { return GetHost().clock().RealSeconds(); }
std::int64_t Time::Frame() { return Get().frame; }
float Time::Scale() { return Get().scale; }
void Time::SetScale(float scale) { Get().scale = std::clamp(scale, 0.f, kMaxScale); }

void Time::BeginFrame(double seconds) {
  Clocks& clocks = Get();
  // A stall of 2 s counts as 1/3 s, and a negative step as 0.
  clocks.unscaled_delta = std::clamp(seconds, 0.0, kLongestFrame);
  // At scale 2, a frame of 0.1 s moves unscaled_now by 0.1 and now by 0.2.
  clocks.delta = clocks.unscaled_delta * clocks.scale;
  clocks.unscaled_now += clocks.unscaled_delta;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

}  // namespace Engine
