/*
 * Plays one main voice and a list of overlapping one-shots through the host's audio. Both kinds
 * start in StartVoice and are reached together through Voices(), so volume and pause act on them
 * alike. The component's own pause and the app's background state are kept apart and joined only
 * in ApplyPause, which has to run after a voice starts or either flag changes.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"
#include "platform/host.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Bind(Fields& fields) {
  fields("clip", clip)("volume", volume)("loop", loop)("play_on_enable", play_on_enable);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
  voice.reset();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = value;
  // `volume` keeps the raw value and the voices get the clamped one: after SetVolume(1.5),
  // Volume() is 1.5 while they play at 1.
  for (Platform::Voice* each : Voices()) each->SetVolume(Clamp01(volume));
}

Tween AudioSource::FadeTo(float value, float seconds) {
  return TweenValue(
      *this, [this] { return volume; }, [this](float now) { SetVolume(now); }, value, seconds);
}

void AudioSource::Play() {
  voice.reset();  // first, so that the new voice can take its place in the mixer
  voice = StartVoice(clip, loop);
  Resume();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot) {
  // Finished shots stay listed until the next shot or Stop(), so clearing them here keeps the list
  // from growing.
  std::erase_if(one_shots, [](const Voice& each) { return each->IsFinished(); });
  if (Voice started = StartVoice(shot, false)) one_shots.push_back(std::move(started));
  ApplyPause();
}

void AudioSource::Pause() {
  paused = true;
  ApplyPause();
}

void AudioSource::Resume() {
  paused = false;
  ApplyPause();
}

void AudioSource::Stop() {
  voice.reset();
  one_shots.clear();
  paused = false;
}

bool AudioSource::IsPlaying() const {
  // `all_of` is true for an empty list, so without voices this is false. A voice that only the
  // background silences still counts as playing.
  return !paused && !std::ranges::all_of(Voices(), &Platform::Voice::IsFinished);
}

void AudioSource::OnEnable() {
  in_background = false;  // it may have been disabled when the app came back
  if (play_on_enable) Play();
}

void AudioSource::OnPause(bool value) {
  in_background = value;
  ApplyPause();
}

AudioSource::Voice AudioSource::StartVoice(const Asset<AudioClip>& played, bool looped) {
  if (!played || !IsActiveAndEnabled()) return nullptr;
  return GetHost().audio().Play(played->sound(), Clamp01(volume), looped);
}

std::vector<Platform::Voice*> AudioSource::Voices() const {
  std::vector<Platform::Voice*> voices;
  if (voice) voices.push_back(voice.get());
  for (const Voice& each : one_shots) voices.push_back(each.get());
  return voices;
}

void AudioSource::ApplyPause() {
  for (Platform::Voice* each : Voices()) each->SetPaused(paused || in_background);
}

}  // namespace Engine
