#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

// The last stage of the mix. Voices are mixed with headroom, which this gives back, and it turns
// the whole down for a moment wherever the sum would come near full scale, so that no sample
// reaches it however many voices play. It looks a little ahead, so that it turns down smoothly
// before a peak rather than at it, and delays the sound by as much.
class OutputLimiter {
 public:
  // What each voice is turned down by before the voices are summed in 16 bits.
  static constexpr float kVoiceHeadroom = 0.5f;
  // The highest sample that leaves, as a share of full scale: -1 dBFS.
  static constexpr float kCeiling = 0.891f;
  static constexpr int kLookAheadFrames = 64;  // 1.5 ms at 44.1 kHz

  explicit OutputLimiter(int sample_rate);

  // Limits interleaved stereo in place.
  void Process(std::span<int16_t> stereo);

 private:
  struct Frame {
    float left = 0;
    float right = 0;
  };

  float Limited(float sample, float gain) const;

  float release_share;  // of the way back to full gain, each frame
  std::vector<Frame> delayed;
  std::vector<float> needed;     // the gain each delayed frame needs, in the same ring
  size_t next = 0;               // the oldest slot of both rings
  float held = 1;                // the lowest need of the window, released slowly
  std::vector<float> smoothing;  // the last `kLookAheadFrames` of `held`, as a ring
  double smoothing_sum = kLookAheadFrames;
};

}  // namespace Platform
