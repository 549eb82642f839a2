#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/delay_behaviour.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Lumbrix {

// One of the two audio channels, sound and music, each with a mute switch that is kept between
// runs. A muted channel goes on playing, silently. The game plays by key, through MyAudioHelper.
//
// A file that cannot be found plays nothing and gives a null source.
class AudioHelper final : public DelayBehaviour {
 public:
  static constexpr float kDefaultVolume = 1.1f;
  static constexpr float kFadeDuration = 1;

  static AudioHelper& GetSound();
  static AudioHelper& GetMusic();

  // Ties the channel to a preference and reads its switch from there.
  void UpdateVolume(std::string key);
  bool IsMuteVolume() const { return volume <= 0; }
  void SetMuteVolume(bool mute);

  // A file starts at most once in a frame. `previous_audio_fade` silences an earlier playing of it.
  Ref<AudioSource> Play(const std::string& file_name, bool is_audio_fade = false,
                        Action finished = nullptr, bool previous_audio_fade = false);
  // A negative count loops until stopped.
  Ref<AudioSource> PlayLoop(const Asset<AudioClip>& clip, int loop_count,
                            Action finished = nullptr);
  Ref<AudioSource> PlayLoop(std::string_view file_name, int loop_count, Action finished = nullptr);
  // As many whole loops as it takes to fill the time.
  Ref<AudioSource> PlayLoop(std::string_view file_name, float loop_time, Action finished = nullptr);
  // Stops every clip whose name begins with one of these, less its extension.
  void StopSound(const std::vector<std::string>& file_names);

  // Loops as the channel's one piece of music, fading in.
  void PlayBackground(const Asset<AudioClip>& clip, float delay = 0);
  void PlayBackground(std::string_view file_name, float delay = 0);
  void PauseBackground();
  void ResumeBackground();
  void StopBackground();

  void AudioFadeIn(AudioSource& source, bool fade) const;
  static void AudioFadeOut(AudioSource& source, bool fade, std::function<void(AudioSource&)> done);
  // An idle source, or else a new one.
  AudioSource& GetSoundEffect();

 private:
  bool IsFirstInFrame(const std::string& file_name);
  AudioSource& Start(const Asset<AudioClip>& clip, bool loop);

  std::string volume_string;
  float volume = kDefaultVolume;
  std::vector<Ref<AudioSource>> sound_effects;
  Ref<AudioSource> background_audio;
  std::set<std::string> playing_sounds;  // those started in `playing_frame`
  std::int64_t playing_frame = 0;
};

}  // namespace Lumbrix
