#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_output.h"
#include "platform/desktop/output_limiter.h"

struct SDL_AudioDeviceEvent;

namespace Platform {

class MusicStream;

// The loudspeaker, through SDL's mixer. Each short sound has one of the mixer's channels to
// itself; longer pieces are decoded as they play, and ramp rather than stop dead. All pass the
// limiter on the way out.
//
// When the device goes away, the default one is opened again as soon as it comes back or another
// is there: what loops plays on, the music from where it was, at the volumes last set.
class SdlAudio final : public AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;
  // The ramp of a channel that plays on.
  static constexpr int kNotRamping = -1;

  // Null when the machine has no audio device.
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;

  std::shared_ptr<Sound> Load(const std::string& name, std::string encoded) override;
  std::unique_ptr<Voice> Play(const std::shared_ptr<Sound>& sound, float volume,
                              bool loop) override;

  // Give it every audio device event, on the main thread.
  void OnDeviceEvent(const SDL_AudioDeviceEvent& event);
  bool HasDevice() const { return open; }

 private:
  class ChannelVoice;
  class StreamVoice;

  SdlAudio() = default;
  bool OpenDevice();
  void CloseDevice();
  int TakeChannel();
  static void MixMusic(void* self, unsigned char* stream, int length);
  static void Limit(void* self, unsigned char* stream, int length);

  bool open = false;
  std::vector<int> free_channels;
  int channel_count = 0;
  std::vector<ChannelVoice*> channel_voices;
  // The frames left of each channel's ramp down, which the mixer counts, and the sound it plays,
  // which lives on with the channel after its voice: the mixer stops a sound that is freed.
  std::deque<std::atomic<int>> ramps;
  std::vector<std::shared_ptr<Sound>> channel_sounds;
  std::mutex streams_lock;
  std::vector<std::shared_ptr<MusicStream>> streams;  // shared with the mixer's thread
  OutputLimiter limiter{kSampleRate};
};

}  // namespace Platform
