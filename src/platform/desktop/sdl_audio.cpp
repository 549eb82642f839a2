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
// Decoding anything longer in one go would cost frames, and 10 MB a minute.
constexpr double kLongestUnstreamedSeconds = 8;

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

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class MixerSound final : public Sound {
 public:
  explicit MixerSound(std::string bytes) : encoded(std::move(bytes)), length(Mp3Length(encoded)) {}

  double Length() const override { return length; }

  // We close these ourselves, as the mixer forgets to when it cannot read them.
  Owned<SDL_RWops> OpenBytes() const {
    return {SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())),
            [](SDL_RWops* bytes) { SDL_RWclose(bytes); }};
  }

  // All of it, decoded on first use. Null when the bytes are no sound.
  Mix_Chunk* Samples() {
    if (!samples) samples.reset(Mix_LoadWAV_RW(OpenBytes().get(), /*freesrc=*/0));
    return samples.get();
  }

 private:
  std::string encoded;
  double length;
  Owned<Mix_Chunk> samples{nullptr, Mix_FreeChunk};
};

}  // namespace

class SdlAudio::ChannelVoice final : public Voice {
 public:
  ChannelVoice(SdlAudio& audio, std::shared_ptr<MixerSound> played, float volume, bool loop)
      : audio(audio), sound(std::move(played)), channel(audio.TakeChannel()) {
    SetVolume(volume);
    Mix_PlayChannel(channel, sound->Samples(), loop ? kForever : 0);
  }

  ~ChannelVoice() override {
    Mix_HaltChannel(channel);
    audio.free_channels.push_back(channel);
  }

  void SetVolume(float volume) override { Mix_Volume(channel, MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
  bool IsFinished() const override { return !Mix_Playing(channel); }

 private:
  SdlAudio& audio;
  std::shared_ptr<MixerSound> sound;
  int channel;
};

class SdlAudio::StreamVoice final : public Voice {
 public:
  StreamVoice(SdlAudio& audio, std::shared_ptr<MixerSound> played, float volume, bool loop)
      : audio(audio), sound(std::move(played)) {
    audio.streaming = true;
    SetVolume(volume);
    Mix_PlayMusic(music.get(), loop ? kForever : 1);
    Mix_ResumeMusic();  // the last piece may have ended while paused
  }

  ~StreamVoice() override {
    Mix_HaltMusic();
    audio.streaming = false;
  }

  void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  bool IsFinished() const override { return !Mix_PlayingMusic(); }

 private:
  SdlAudio& audio;
  std::shared_ptr<MixerSound> sound;
  Owned<SDL_RWops> bytes = sound->OpenBytes();
  Owned<Mix_Music> music{Mix_LoadMUSType_RW(bytes.get(), MUS_MP3, /*freesrc=*/0), Mix_FreeMusic};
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
  return std::make_shared<MixerSound>(std::move(encoded));
}

std::unique_ptr<Voice> SdlAudio::Play(const std::shared_ptr<Sound>& sound, float volume,
                                      bool loop) {
  const auto own = std::static_pointer_cast<MixerSound>(sound);
  if (!streaming && own->Length() > kLongestUnstreamedSeconds) {
    return std::make_unique<StreamVoice>(*this, own, volume, loop);
  }
  return std::make_unique<ChannelVoice>(*this, own, volume, loop);
}

int SdlAudio::TakeChannel() {
  if (free_channels.empty()) return (channel_count = Mix_AllocateChannels(channel_count + 1)) - 1;
  const int channel = free_channels.back();
  free_channels.pop_back();
  return channel;
}

}  // namespace Platform
