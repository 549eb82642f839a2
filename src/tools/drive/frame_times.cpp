#include "tools/drive/frame_times.h"

#include <array>

#include "engine/core/game_time.h"
#include "platform/headless/headless_window.h"

namespace Drive {
namespace {

constexpr double kOnTime = Platform::HeadlessWindow::kFrameSeconds;

struct Spread {
  double share;  // of all frames
  double shortest, longest;
};

// Late frames come from other programs and the system; stalls from loading, a slow disk or a
// machine busy elsewhere. None is longer than the game lets one frame count for, so that game time
// keeps up with the clock and a script's waits mean what they say.
constexpr std::array kSpreads{
    Spread{0.80, kOnTime, kOnTime},
    Spread{0.14, kOnTime, 0.05},
    Spread{0.05, 0.05, 0.2},
    Spread{0.01, 0.2, Engine::Time::kLongestFrame},
};

}  // namespace

void FrameTimes::SetSteady(double seconds) {
  steady = seconds;
  uneven.reset();
}

void FrameTimes::SetUneven(std::uint64_t seed) {
  steady = kOnTime;
  uneven.emplace(seed);
}

double FrameTimes::Next() {
  if (!uneven) return steady;
  double pick = std::uniform_real_distribution(0.0, 1.0)(*uneven);
  for (const Spread& spread : kSpreads) {
    if ((pick -= spread.share) > 0) continue;
    return std::uniform_real_distribution(spread.shortest, spread.longest)(*uneven);
  }
  return steady;
}

}  // namespace Drive
