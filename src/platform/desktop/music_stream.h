#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace Platform {

// One long piece, decoded as it plays, on the mixer's thread. Its volume never jumps: each change,
// a stop included, is reached by a ramp of a few milliseconds, so that a piece that is cut off or
// paused ends without a click. MixInto() and IsDone() belong to the mixer's thread; the rest may
// be called from any.
class MusicStream {
 public:
  static constexpr double kRampSeconds = 0.005;

  // `encoded` is an MP3 file at `sample_rate`, which must outlive the stream.
  MusicStream(std::shared_ptr<const std::string> encoded, int sample_rate, bool loop);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  void SetVolume(float volume) { target.store(volume); }
  void SetPaused(bool value) { paused.store(value); }
  // Ramps down; the stream is done with once it is silent.
  void Stop() { stopped.store(true); }
  // Whether a piece that does not loop has played to its end, or the bytes were no sound.
  bool IsFinished() const { return finished.load(); }
  // Whether it has nothing more to add to the mix.
  bool IsDone() const { return finished.load() || (stopped.load() && gain <= 0); }

  // Adds the next frames to interleaved stereo, with each voice's headroom.
  void MixInto(std::span<int16_t> stereo);

 private:
  // Fills `decoded` with up to `frames` frames; fewer at the end of a piece that does not loop.
  size_t Decode(size_t frames);

  std::shared_ptr<const std::string> bytes;
  long read_position = 0;
  mpg123_handle_struct* decoder = nullptr;
  bool loop;
  float ramp_step;
  float gain = 0;  // what is applied now, on the mixer's thread
  std::vector<float> decoded;
  std::atomic<float> target{0};
  std::atomic<bool> paused{false};
  std::atomic<bool> stopped{false};
  std::atomic<bool> finished{false};

  friend struct MemoryReader;
};

}  // namespace Platform
