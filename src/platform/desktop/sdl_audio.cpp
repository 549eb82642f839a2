#include "platform/desktop/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/common/mp3_length.h"
#include "platform/desktop/music_stream.h"

namespace Platform {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
// Decoding anything longer in one go would cost frames, and 10 MB a minute.
constexpr double kLongestUnstreamedSeconds = 8;
// A sound cut off ramps down over this many frames, as music does, and its channel is free again
// once the mixer has passed the ramp, which it checks a buffer at a time.
constexpr int kRampFrames = static_cast<int>(MusicStream::kRampSeconds * SdlAudio::kSampleRate);
constexpr int kRampedHaltMilliseconds = 3 * 1000 * kBufferSamples / SdlAudio::kSampleRate;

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
  const float share = std::clamp(volume, 0.f, 1.f) * OutputLimiter::kVoiceHeadroom;
  return static_cast<int>(std::lround(share * MIX_MAX_VOLUME));
}

class MixerSound final : public Sound {
 public:
  explicit MixerSound(std::string bytes)
      : encoded(std::make_shared<const std::string>(std::move(bytes))),
        length(Mp3Length(*encoded)) {}

  double Length() const override { return length; }
  const std::shared_ptr<const std::string>& Encoded() const { return encoded; }

  // All of it, decoded on first use. Null when the bytes are no sound.
  Mix_Chunk* Samples() {
    if (!samples) {
      // We close these ourselves, as the mixer forgets to when it cannot read them.
      const Owned<SDL_RWops> bytes{
          SDL_RWFromConstMem(encoded->data(), static_cast<int>(encoded->size())),
          [](SDL_RWops* each) { SDL_RWclose(each); }};
      samples.reset(Mix_LoadWAV_RW(bytes.get(), /*freesrc=*/0));
    }
    return samples.get();
  }

 private:
  std::shared_ptr<const std::string> encoded;
  double length;
  Owned<Mix_Chunk> samples{nullptr, Mix_FreeChunk};
};

// A channel's effect, on the mixer's thread: once its sound is cut off, brings it down to silence.
void RampDown(int, void* stream, int length, void* frames_left) {
  auto& left = *static_cast<std::atomic<int>*>(frames_left);
  if (left.load() == SdlAudio::kNotRamping) return;
  const std::span stereo(static_cast<int16_t*>(stream), length / sizeof(int16_t));
  int frames = left.load();
  for (size_t index = 0; index + 1 < stereo.size(); index += kStereo) {
    const float gain = static_cast<float>(std::max(frames, 0)) / kRampFrames;
    stereo[index] = static_cast<int16_t>(std::lround(stereo[index] * gain));
    stereo[index + 1] = static_cast<int16_t>(std::lround(stereo[index + 1] * gain));
    --frames;
  }
  left.store(std::max(frames, 0));
}

}  // namespace

class SdlAudio::ChannelVoice final : public Voice {
 public:
  ChannelVoice(SdlAudio& audio, std::shared_ptr<MixerSound> played, float volume, bool loop)
      : audio(audio), sound(std::move(played)), channel(audio.TakeChannel()), loop(loop) {
    audio.channel_voices.push_back(this);
    audio.channel_sounds[channel] = sound;
    SetVolume(volume);
    Start(loop ? kForever : 0);
  }

  ~ChannelVoice() override {
    if (audio.open && !paused && Mix_Playing(channel)) {
      audio.ramps[channel].store(kRampFrames);
      Mix_ExpireChannel(channel, kRampedHaltMilliseconds);
    } else if (audio.open) {
      Mix_HaltChannel(channel);  // silent already, and a paused channel would never expire
    }
    std::erase(audio.channel_voices, this);
    audio.free_channels.push_back(channel);
  }

  // The mixer's channels are gone while there is no device.
  void SetVolume(float value) override {
    volume = value;
    if (audio.open) Mix_Volume(channel, MixerVolume(volume));
  }
  void SetPaused(bool value) override {
    paused = value;
    if (audio.open) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
  // Without a device a loop waits to play on, and anything else has been cut short.
  bool IsFinished() const override { return audio.open ? !Mix_Playing(channel) : !loop; }

  // On a new device, where only a loop still has something to play.
  void Reopened() {
    Mix_Volume(channel, MixerVolume(volume));
    if (!loop) return;
    Start(kForever);
    if (paused) Mix_Pause(channel);
  }

 private:
  // With the effect that ramps it down when it is cut off, which the mixer drops when it ends.
  void Start(int loops) {
    if (!audio.open || Mix_PlayChannel(channel, sound->Samples(), loops) < 0) return;
    audio.ramps[channel].store(kNotRamping);
    Mix_RegisterEffect(channel, RampDown, nullptr, &audio.ramps[channel]);
  }

  SdlAudio& audio;
  std::shared_ptr<MixerSound> sound;
  int channel;
  bool loop;
  float volume = 1;
  bool paused = false;
};

class SdlAudio::StreamVoice final : public Voice {
 public:
  StreamVoice(SdlAudio& audio, const MixerSound& sound, float volume, bool loop)
      : stream(std::make_shared<MusicStream>(sound.Encoded(), kSampleRate, loop)) {
    stream->SetVolume(volume);
    const std::scoped_lock lock(audio.streams_lock);
    audio.streams.push_back(stream);
  }

  // The mixer lets go of the stream once it has ramped down.
  ~StreamVoice() override { stream->Stop(); }

  void SetVolume(float volume) override { stream->SetVolume(volume); }
  void SetPaused(bool paused) override { stream->SetPaused(paused); }
  bool IsFinished() const override { return stream->IsFinished(); }

 private:
  std::shared_ptr<MusicStream> stream;
};

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<SdlAudio> audio(new SdlAudio);
  if (!audio->OpenDevice()) return nullptr;
  return audio;
}

SdlAudio::~SdlAudio() {
  CloseDevice();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Sound> SdlAudio::Load(const std::string&, std::string encoded) {
  return std::make_shared<MixerSound>(std::move(encoded));
}

std::unique_ptr<Voice> SdlAudio::Play(const std::shared_ptr<Sound>& sound, float volume,
                                      bool loop) {
  const auto own = std::static_pointer_cast<MixerSound>(sound);
  if (own->Length() > kLongestUnstreamedSeconds) {
    return std::make_unique<StreamVoice>(*this, *own, volume, loop);
  }
  return std::make_unique<ChannelVoice>(*this, own, volume, loop);
}

void SdlAudio::OnDeviceEvent(const SDL_AudioDeviceEvent& event) {
  if (event.iscapture) return;
  // Only an open device is ever reported removed, and the mixer's is the only one.
  if (event.type == SDL_AUDIODEVICEREMOVED) CloseDevice();
  if (!open) {
    const MutedStandardError muted;
    OpenDevice();
  }
}

// Every sound is decoded for this one format, which SDL converts for whatever device there is.
bool SdlAudio::OpenDevice() {
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr,
                          /*allowed_changes=*/0) != 0) {
    return false;
  }
  open = true;
  Mix_AllocateChannels(channel_count);
  for (ChannelVoice* voice : channel_voices) voice->Reopened();
  Mix_HookMusic(MixMusic, this);
  Mix_SetPostMix(Limit, this);
  return true;
}

void SdlAudio::CloseDevice() {
  if (!std::exchange(open, false)) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
}

// A free channel may still be ramping down what it played last.
int SdlAudio::TakeChannel() {
  const auto idle = std::ranges::find_if(
      free_channels, [this](int channel) { return !open || !Mix_Playing(channel); });
  if (idle == free_channels.end()) {
    // While there is no device the mixer has no channels, but the count is kept for the next.
    ++channel_count;
    ramps.resize(channel_count);
    channel_sounds.resize(channel_count);
    if (open) Mix_AllocateChannels(channel_count);
    return channel_count - 1;
  }
  const int channel = *idle;
  free_channels.erase(idle);
  return channel;
}

// Called by the mixer, on its thread, with a silent buffer that the channels are then added to.
void SdlAudio::MixMusic(void* self, unsigned char* stream, int length) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::scoped_lock lock(audio.streams_lock);
  const std::span stereo(reinterpret_cast<int16_t*>(stream), length / sizeof(int16_t));
  for (const auto& each : audio.streams) each->MixInto(stereo);
  std::erase_if(audio.streams, [](const auto& each) { return each->IsDone(); });
}

void SdlAudio::Limit(void* self, unsigned char* stream, int length) {
  static_cast<SdlAudio*>(self)->limiter.Process(
      {reinterpret_cast<int16_t*>(stream), length / sizeof(int16_t)});
}

}  // namespace Platform
