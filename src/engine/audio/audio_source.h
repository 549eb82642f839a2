#pragma once

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/tweens/tween.h"
#include "platform/audio_output.h"

namespace Engine {

// Plays a clip, on real time. It falls silent for good when it is disabled, deactivated or
// destroyed, and for the while when the app is in the background.
class AudioSource final : public Component {
 public:
  void Bind(Fields& fields) override;

  // Stops the clip that is playing.
  void SetClip(Asset<AudioClip> value);
  const Asset<AudioClip>& Clip() const { return clip; }
  // Counts from the next Play().
  void SetLoop(bool value) { loop = value; }
  bool IsLooping() const { return loop; }
  // Anything above 1 plays at full volume.
  void SetVolume(float value);
  float Volume() const { return volume; }
  // Tweens the volume, with this component as the target.
  Tween FadeTo(float value, float seconds);

  // From the beginning.
  void Play();
  // Once, over whatever else is playing.
  void PlayOneShot(const Asset<AudioClip>& shot);
  void Pause();
  void Resume();
  void Stop();
  // False while paused.
  bool IsPlaying() const;

 private:
  using Voice = std::unique_ptr<Platform::Voice>;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool value) override;

  Voice StartVoice(const Asset<AudioClip>& played, bool looped);
  std::vector<Platform::Voice*> Voices() const;
  void ApplyPause();

  Asset<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool play_on_enable = false;

  Voice voice;
  std::vector<Voice> one_shots;
  bool paused = false;
  bool in_background = false;
};

}  // namespace Engine
