#pragma once

#include <string>
#include <vector>

namespace Pack {

// What the levels of packed sounds are held to. Music is measured over its whole length, an effect
// over its loudest moment, since that is what is heard over the music.
struct LoudnessTargets {
  static constexpr double kMusic = -18;           // LUFS, integrated
  static constexpr double kTolerance = 2;         // LU either way, of music and effects alike
  static constexpr double kEffect = -18;          // LUFS, loudest 100 ms
  static constexpr double kEffectBelowMusic = 6;  // LU at most under the music
  static constexpr double kTruePeak = -1;         // dBTP, at most
  static constexpr double kLoudestWindowSeconds = 0.1;
};

// A sound decoded to 32-bit float stereo, as the game decodes it.
struct Decoded {
  int rate = 0;
  std::vector<float> stereo;  // left and right, interleaved

  double Seconds() const { return rate > 0 ? stereo.size() / 2.0 / rate : 0; }
};

// The figures of a sound after BS.1770: loudness in LUFS, peak in dBTP. A sound too short to be
// gated has an integrated loudness of minus infinity.
struct Loudness {
  double integrated = 0;
  double loudest = 0;  // of any 100 ms
  double true_peak = 0;
};

// Throws std::runtime_error when the bytes are no MP3.
Decoded DecodeMp3(const std::string& mp3);
Loudness Measure(const Decoded& sound);

}  // namespace Pack
