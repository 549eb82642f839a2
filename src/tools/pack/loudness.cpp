/*
 * Decodes an MP3 in memory to float stereo samples and measures their loudness and true peak.
 * DecodeMp3 gives the sample rate and the interleaved samples that Measure then feeds to the meter
 * in small steps. Library handles are held by Owned, which frees them also when an exception
 * leaves the function.
 */
#include "tools/pack/loudness.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <ebur128.h>
#include <mpg123.h>

namespace Pack {
namespace {

constexpr int kStereo = 2;
// The loudest window is looked for in steps of this many seconds.
constexpr double kStepSeconds = 0.01;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(int code, const char* what) {
  if (code != MPG123_OK)
    throw std::runtime_error(std::string(what) + ": " + mpg123_plain_strerror(code));
}

Owned<mpg123_handle> OpenDecoder() {
  int error = MPG123_OK;
  Owned<mpg123_handle> decoder(mpg123_new(nullptr, &error), mpg123_delete);
  Check(error, "no MP3 decoder");
  // DecodeMp3 reads the output as floats and Measure counts two samples to a frame, so both
  // formats are forced here, whatever the file holds.
  Check(mpg123_param(decoder.get(), MPG123_ADD_FLAGS,
                     MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_QUIET, 0),
        "decoder settings");
  Check(mpg123_open_feed(decoder.get()), "decoder feed");
  return decoder;
}

// For amplitudes, not power: 1 gives 0 dB and 0.5 about -6 dB. Zero has no logarithm and gives
// minus infinity.
double Decibels(double linear) {
  return linear > 0 ? 20 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

}  // namespace

Decoded DecodeMp3(const std::string& mp3) {
  const Owned<mpg123_handle> decoder = OpenDecoder();
  // The whole file is fed at once, so a later MPG123_NEED_MORE means that the input is used up.
  Check(mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size()),
        "reading");
  Decoded sound;
  std::vector<unsigned char> block(1 << 16);
  for (;;) {
    size_t bytes = 0;
    const int code = mpg123_read(decoder.get(), block.data(), block.size(), &bytes);
    const auto* floats = reinterpret_cast<const float*>(block.data());
    // Done before looking at the code, since the last block can come together with a code that
    // ends the loop.
    sound.stereo.insert(sound.stereo.end(), floats, floats + bytes / sizeof(float));
    // Reports the format and is no error. The rate has to be fetched here, or it stays 0 and the
    // sound is refused below.
    if (code == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      Check(mpg123_getformat(decoder.get(), &rate, &channels, &encoding), "format");
      sound.rate = static_cast<int>(rate);
    } else if (code == MPG123_NEED_MORE || code == MPG123_DONE) {
      break;
    } else {
      Check(code, "decoding");
    }
  }
  if (sound.rate == 0 || sound.stereo.empty()) throw std::runtime_error("not an MP3");
  return sound;
}

Loudness Measure(const Decoded& sound) {
  const Owned<ebur128_state> meter(
      ebur128_init(kStereo, sound.rate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) throw std::runtime_error("no loudness meter");
  const auto window_ms = static_cast<unsigned long>(LoudnessTargets::kLoudestWindowSeconds * 1000);
  // In frames: 441 at 44100 Hz.
  const auto step = static_cast<size_t>(kStepSeconds * sound.rate);

  Loudness figures{.loudest = -std::numeric_limits<double>::infinity()};
  // Silence after the end lets the last window hold the sound's last moment.
  std::vector<float> samples = sound.stereo;
  // At 44100 Hz this adds 4410 frames, which are 8820 floats.
  samples.resize(samples.size() +
                 kStereo *
                     static_cast<size_t>(sound.rate * LoudnessTargets::kLoudestWindowSeconds));
  const size_t frames = samples.size() / kStereo;
  for (size_t start = 0; start < frames; start += step) {
    // The last step is shorter when the frames are no multiple of the step.
    const size_t count = std::min(step, frames - start);
    ebur128_add_frames_float(meter.get(), samples.data() + start * kStereo, count);
    double window = 0;
    // Asked after every step, so the 100 ms windows overlap and a short burst is not split between
    // two of them.
    if (ebur128_loudness_window(meter.get(), window_ms, &window) == EBUR128_SUCCESS) {
      figures.loudest = std::max(figures.loudest, window);
    }
  }
  ebur128_loudness_global(meter.get(), &figures.integrated);
  double peak = 0;
  for (unsigned channel = 0; channel < kStereo; ++channel) {
    double channel_peak = 0;
    ebur128_true_peak(meter.get(), channel, &channel_peak);
    // The louder channel counts, not the mean of both.
    peak = std::max(peak, channel_peak);
  }
  figures.true_peak = Decibels(peak);
  return figures;
}

}  // namespace Pack
