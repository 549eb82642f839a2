/*
 * Plays clips through sources that are created as children of a channel's node. A sound or loop
 * request loads its clip, takes an idle source from the pool or adds one, sets clip, loop flag and
 * volume, and then starts it. Nothing is handed back explicitly: a source is free once it neither
 * loops nor plays. Background music keeps a source of its own outside the pool. Starts and fades
 * in both aim at the channel's current volume, which is 0 while muted.
 */
#include "framework/audio/audio_helper.h"

#include <cmath>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace Lumbrix {
namespace {

constexpr float kHandOverTime = 0.2f;
// The stored value says whether the channel is on, not whether it is muted, so SetMuteVolume(true)
// writes 0.
constexpr int kSwitchOn = 1;
constexpr int kSwitchOff = 0;

struct Channels {
  Ref<AudioHelper> sound_manager;
  Ref<AudioHelper> music_manager;
};

AudioHelper& Open(Ref<AudioHelper>& channel, const char* name, const char* key) {
  if (!channel) {
    channel = Node::Create(name)->Add<AudioHelper>();
    channel->UpdateVolume(key);
  }
  return *channel;
}

// Leaves the source free for the next sound.
void Silence(AudioSource& source) {
  source.Stop();
  source.SetLoop(false);
}

Asset<AudioClip> LoadClip(std::string_view file_name) {
  return file_name.empty() ? nullptr : LoaderHelper::GetAsset<AudioClip>(file_name);
}

}  // namespace

AudioHelper& AudioHelper::GetSound() {
  return Open(PerWorld<Channels>().sound_manager, "Sound Manager", "___setting_mute_sound");
}

AudioHelper& AudioHelper::GetMusic() {
  return Open(PerWorld<Channels>().music_manager, "Music Manager", "______setting_mute_music");
}

void AudioHelper::UpdateVolume(std::string key) {
  volume_string = std::move(key);
  // A preference that was never written counts as on. Sources already playing keep their level;
  // SetMuteVolume is what reaches those.
  const bool on = GetHost().preferences().GetInt(volume_string, kSwitchOn) == kSwitchOn;
  volume = on ? kDefaultVolume : 0;
}

void AudioHelper::SetMuteVolume(bool mute) {
  volume = mute ? 0 : kDefaultVolume;
  GetHost().preferences().SetInt(volume_string, mute ? kSwitchOff : kSwitchOn);
  PlayerPrefsHelper::Flush();

  for (const Ref<AudioSource>& source : node().AllInChildren<AudioSource>()) {
    ReleaseTweens(*source);  // a fade under way would bring the old volume back
    source->SetVolume(volume);
  }
}

Ref<AudioSource> AudioHelper::Play(const std::string& file_name, bool is_audio_fade,
                                   Action finished, bool previous_audio_fade) {
  const Asset<AudioClip> clip = LoadClip(file_name);
  // The clip is tested first, so that a file that fails to load is not entered among this frame's
  // sounds.
  if (!clip || !IsFirstInFrame(file_name)) return nullptr;
  // The earlier playing is sought before Start, because afterwards the new source holds the same
  // clip and could be the one found and faded.
  if (previous_audio_fade) {
    const auto previous = std::ranges::find_if(sound_effects, [&](const auto& source) {
      return source->IsPlaying() && source->Clip() == clip;
    });
    if (previous != sound_effects.end()) (*previous)->FadeTo(0, kHandOverTime);
  }
  AudioSource& source = Start(clip, false);
  AudioFadeIn(source, is_audio_fade);
  if (finished) DelayDo(Seconds(clip->Length()), std::move(finished));
  return source;
}

Ref<AudioSource> AudioHelper::PlayLoop(const Asset<AudioClip>& clip, int loop_count,
                                       Action finished) {
  if (!clip || loop_count == 0) return nullptr;
  const Ref<AudioSource> source = Start(clip, true);
  if (loop_count > 0) {
    DelayDo(RealSeconds(clip->Length() * loop_count),
            [source, clip, finished = std::move(finished)] {
              // By now the source may have been stopped and reused, so it is silenced only if it
              // still loops this clip; `finished` is called either way.
              if (source->IsLooping() && source->Clip() == clip) Silence(*source);
              Call(finished);
            });
  }
  return source;
}

Ref<AudioSource> AudioHelper::PlayLoop(std::string_view file_name, int loop_count,
                                       Action finished) {
  return PlayLoop(LoadClip(file_name), loop_count, std::move(finished));
}

Ref<AudioSource> AudioHelper::PlayLoop(std::string_view file_name, float loop_time,
                                       Action finished) {
  const Asset<AudioClip> clip = LoadClip(file_name);
  if (!clip || clip->Length() <= 0) return nullptr;
  // Rounds up: 6 seconds of a 2.5 second clip is 2.4, hence 3 loops lasting 7.5 seconds. A time of
  // 0 gives 0 loops and plays nothing. The length was checked above because it is the divisor.
  return PlayLoop(clip, static_cast<int>(std::ceil(loop_time / clip->Length())),
                  std::move(finished));
}

void AudioHelper::StopSound(const std::vector<std::string>& file_names) {
  for (const std::string& file_name : file_names) {
    const std::string stem = std::filesystem::path(file_name).stem();
    // An empty stem is a prefix of every name and would stop all the sounds.
    if (stem.empty()) continue;
    for (const Ref<AudioSource>& source : sound_effects) {
      if (source->IsPlaying() && source->Clip()->Name().starts_with(stem)) Silence(*source);
    }
  }
}

void AudioHelper::PlayBackground(const Asset<AudioClip>& clip, float delay) {
  if (!background_audio) {
    background_audio = Node::Create("Background Source", node())->Add<AudioSource>();
  }
  background_audio->SetClip(clip);
  background_audio->SetLoop(true);
  AudioFadeIn(*background_audio, true);
  if (delay <= 0) return background_audio->Play();
  DelayDo(Seconds(delay), [source = background_audio, clip] {
    // During the delay the source may have gone or been given another clip; this start is then
    // dropped.
    if (source && source->Clip() == clip) source->Play();
  });
}

void AudioHelper::PlayBackground(std::string_view file_name, float delay) {
  if (const Asset<AudioClip> clip = LoadClip(file_name)) PlayBackground(clip, delay);
}

void AudioHelper::PauseBackground() {
  if (background_audio) background_audio->Pause();
}

void AudioHelper::ResumeBackground() {
  if (!background_audio) return;
  background_audio->Resume();
  AudioFadeIn(*background_audio, true);
}

void AudioHelper::StopBackground() {
  // The field is emptied before the fade, so that music started meanwhile gets a new source
  // instead of the one about to be destroyed.
  if (const Ref<AudioSource> music = std::exchange(background_audio, nullptr)) {
    AudioFadeOut(*music, true, [](AudioSource& source) { source.node().Destroy(); });
  }
}

void AudioHelper::AudioFadeIn(AudioSource& source, bool fade) const {
  ReleaseTweens(source);
  source.SetVolume(fade ? 0 : volume);
  if (fade) source.FadeTo(volume, kFadeDuration);
}

void AudioHelper::AudioFadeOut(AudioSource& source, bool fade,
                               std::function<void(AudioSource&)> done) {
  if (!fade) return Call(done, source);
  ReleaseTweens(source);
  source.FadeTo(0, kFadeDuration).OnComplete(source.Guard([&source, done = std::move(done)] {
    Call(done, source);
  }));
}

AudioSource& AudioHelper::GetSoundEffect() {
  for (const Ref<AudioSource>& source : sound_effects) {
    // A looping source is passed over even when it is not playing, which is why Silence clears the
    // loop flag too.
    if (!source->IsLooping() && !source->IsPlaying()) return *source;
  }
  return *sound_effects.emplace_back(Node::Create("Audio Source", node())->Add<AudioSource>());
}

bool AudioHelper::IsFirstInFrame(const std::string& file_name) {
  // The exchange stores the current frame and yields the last one seen, so the first call in a new
  // frame empties the set. A repeated name then fails to insert and gives false.
  if (std::exchange(playing_frame, Time::Frame()) != Time::Frame()) playing_sounds.clear();
  return playing_sounds.insert(file_name).second;
}

AudioSource& AudioHelper::Start(const Asset<AudioClip>& clip, bool loop) {
  AudioSource& source = GetSoundEffect();
  source.SetClip(clip);
  source.SetLoop(loop);
  // A reused source may still carry a fade, or the volume 0 that one left behind; this ends the
  // fade and restores the channel's volume before playback begins.
  AudioFadeIn(source, false);
  source.Play();
  return source;
}

}  // namespace Lumbrix
