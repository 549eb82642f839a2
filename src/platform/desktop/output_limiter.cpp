#include "platform/desktop/output_limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr float kMakeUp = 1 / OutputLimiter::kVoiceHeadroom;
constexpr float kFullScale = std::numeric_limits<int16_t>::max();
// How long the gain takes to come most of the way back after a peak: long enough that a run of
// peaks is turned down as one, rather than made to flutter.
constexpr float kReleaseSeconds = 0.08f;

}  // namespace

OutputLimiter::OutputLimiter(int sample_rate)
    : release_share(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sample_rate)))),
      delayed(kLookAheadFrames),
      needed(kLookAheadFrames, 1),
      smoothing(kLookAheadFrames, 1) {}

// The gain applied to a frame is the mean, over the look-ahead, of the lowest gain needed by any
// frame within the look-ahead after each. Every term of that mean is at most what this frame needs,
// so the mean is too, and it moves by straight ramps rather than jumps.
void OutputLimiter::Process(std::span<int16_t> stereo) {
  for (size_t index = 0; index + 1 < stereo.size(); index += 2) {
    const Frame incoming{stereo[index] * kMakeUp / kFullScale,
                         stereo[index + 1] * kMakeUp / kFullScale};
    const float peak = std::max(std::abs(incoming.left), std::abs(incoming.right));
    const float need = peak > kCeiling ? kCeiling / peak : 1;

    // The frame that leaves now is the oldest of the window.
    const Frame outgoing = delayed[next];
    const float lowest = std::min(*std::ranges::min_element(needed), need);
    delayed[next] = incoming;
    needed[next] = need;
    held = std::min(lowest, held + (1 - held) * release_share);
    smoothing_sum += held - smoothing[next];
    smoothing[next] = held;
    next = (next + 1) % kLookAheadFrames;
    const auto gain = static_cast<float>(smoothing_sum / kLookAheadFrames);

    stereo[index] = static_cast<int16_t>(std::lround(Limited(outgoing.left, gain) * kFullScale));
    stereo[index + 1] =
        static_cast<int16_t>(std::lround(Limited(outgoing.right, gain) * kFullScale));
  }
}

// The clamp only catches what rounding leaves over.
float OutputLimiter::Limited(float sample, float gain) const {
  return std::clamp(sample * gain, -kCeiling, kCeiling);
}

}  // namespace Platform
