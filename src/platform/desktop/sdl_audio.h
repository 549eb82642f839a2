#pragma once

#include <vector>

#include "platform/audio_output.h"

namespace Platform {

// The loudspeaker, through SDL's mixer. Each voice has one of the mixer's channels to itself,
// except that one long piece at a time is decoded as it plays.
class SdlAudio final : public AudioOutput {
 public:
  // Null when the machine has no audio device.
  static std::unique_ptr<AudioOutput> Open();
  ~SdlAudio() override;

  std::shared_ptr<Sound> Load(const std::string& name, std::string encoded) override;
  std::unique_ptr<Voice> Play(const std::shared_ptr<Sound>& sound, float volume,
                              bool loop) override;

 private:
  class ChannelVoice;
  class StreamVoice;

  SdlAudio() = default;
  int TakeChannel();

  std::vector<int> free_channels;
  int channel_count = 0;
  bool streaming = false;
};

}  // namespace Platform
