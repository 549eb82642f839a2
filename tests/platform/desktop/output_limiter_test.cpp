#include "platform/desktop/output_limiter.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace Platform {
namespace {

constexpr int kRate = 44100;
constexpr float kFullScale = std::numeric_limits<int16_t>::max();

// Interleaved stereo of a sine at `level` of full scale, as the voices sum it.
std::vector<int16_t> Sine(float level, int frames) {
  std::vector<int16_t> stereo;
  for (int frame = 0; frame < frames; ++frame) {
    const auto sample = static_cast<int16_t>(
        std::lround(level * kFullScale * std::sin(2 * std::numbers::pi * 440 * frame / kRate)));
    stereo.insert(stereo.end(), {sample, sample});
  }
  return stereo;
}

std::vector<int16_t> Limited(std::vector<int16_t> stereo) {
  OutputLimiter limiter(kRate);
  // In buffers of the mixer's size, so that its state carries from one to the next.
  for (size_t start = 0; start < stereo.size(); start += 2048) {
    limiter.Process(
        std::span(stereo).subspan(start, std::min<size_t>(2048, stereo.size() - start)));
  }
  return stereo;
}

TEST(OutputLimiterTest, GivesBackTheHeadroomOfWhatStaysBelowTheCeilingUnchanged) {
  const std::vector<int16_t> quiet = Sine(0.4f * OutputLimiter::kVoiceHeadroom, kRate);
  const std::vector<int16_t> out = Limited(quiet);
  constexpr int kDelay = 2 * OutputLimiter::kLookAheadFrames;
  for (size_t index = kDelay; index < out.size(); ++index) {
    ASSERT_NEAR(out[index], quiet[index - kDelay] / OutputLimiter::kVoiceHeadroom, 1) << index;
  }
}

TEST(OutputLimiterTest, ANoteAtFullScaleComesOutUnderTheCeilingTurnedDownInARamp) {
  // A note below the ceiling, then the loudest the voices' sum can be: clamped at full scale, at
  // twice the ceiling once the headroom is given back.
  std::vector<int16_t> loud = Sine(0.35f, kRate / 10);
  const std::vector<int16_t> note = Sine(4, kRate / 2);
  loud.insert(loud.end(), note.begin(), note.end());
  const std::vector<int16_t> out = Limited(loud);

  constexpr int kDelay = 2 * OutputLimiter::kLookAheadFrames;
  double last_gain = 1;
  size_t last_index = kDelay;
  for (size_t index = kDelay; index < out.size(); index += 2) {
    ASSERT_LE(std::abs(out[index]), std::lround(OutputLimiter::kCeiling * kFullScale)) << index;
    const double in = loud[index - kDelay] / OutputLimiter::kVoiceHeadroom;
    if (std::abs(in) < 2000) continue;  // too near zero to tell the gain by
    const double gain = out[index] / in;
    // A ramp over the look-ahead, where a jump would click.
    const double frames = static_cast<double>(index - last_index) / 2;
    EXPECT_LT(last_gain - gain, (frames + 1) / OutputLimiter::kLookAheadFrames) << index;
    last_gain = gain;
    last_index = index;
  }
  EXPECT_LT(last_gain, 0.5);
}

}  // namespace
}  // namespace Platform
