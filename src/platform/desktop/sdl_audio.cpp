#include "platform/desktop/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/common/mp3_length.h"

namespace Platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

// The sound libraries print a screenful when they find no device, which is no error here.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// Null when the bytes are no sound.
Mix_Chunk* Decode(const std::string& encoded) {
  // Closed here, as the mixer forgets to when it fails.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> bytes(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_RWclose);
  return Mix_LoadWAV_RW(bytes.get(), /*freesrc=*/0);
}

struct MixerSound final : Sound {
  explicit MixerSound(const std::string& encoded) : length(Mp3Length(encoded)), chunk(Decode(encoded)) {}
  ~MixerSound() override { Mix_FreeChunk(chunk); }
  double Length() const override { return length; }

  double length;
  Mix_Chunk* chunk;
};

}  // namespace

class SdlAudio::MixerVoice final : public Voice {
 public:
  MixerVoice(SdlAudio& audio, std::shared_ptr<Sound> played, float volume, bool loop)
      : audio(audio), sound(std::move(played)), channel(audio.TakeChannel()) {
    SetVolume(volume);
    Mix_PlayChannel(channel, dynamic_cast<MixerSound&>(*sound).chunk, loop ? kForever : 0);
  }

  ~MixerVoice() override {
    Mix_HaltChannel(channel);
    audio.free_channels.push_back(channel);
  }

  void SetVolume(float volume) override {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
  bool IsFinished() const override { return !Mix_Playing(channel); }

 private:
  SdlAudio& audio;
  std::shared_ptr<Sound> sound;
  int channel;
};

std::unique_ptr<AudioOutput> SdlAudio::Open() {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<AudioOutput>(new SdlAudio);
}

SdlAudio::~SdlAudio() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Sound> SdlAudio::Load(const std::string&, std::string encoded) {
  return std::make_shared<MixerSound>(encoded);
}

std::unique_ptr<Voice> SdlAudio::Play(const std::shared_ptr<Sound>& sound, float volume, bool loop) {
  return std::make_unique<MixerVoice>(*this, sound, volume, loop);
}

int SdlAudio::TakeChannel() {
  if (free_channels.empty()) return (channel_count = Mix_AllocateChannels(channel_count + 1)) - 1;
  const int channel = free_channels.back();
  free_channels.pop_back();
  return channel;
}

}  // namespace Platform
