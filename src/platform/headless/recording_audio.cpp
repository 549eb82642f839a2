/*
 * Wraps silent playback so that each voice writes its latest settings into a shared list of
 * playbacks. Play() adds the entry and then makes the voice that updates it. The voices refer to
 * that list, so they must go before the audio object does.
 */
#include "platform/headless/recording_audio.h"

#include "platform/common/mp3_length.h"

namespace Platform {

class RecordingAudio::RecordedVoice final : public Voice {
 public:
  // Play() has just added this voice's entry, so it is the last one. An index stays right when the
  // list grows, where a pointer into it would dangle.
  RecordedVoice(std::unique_ptr<Voice> voice, std::vector<Playback>& playbacks)
      : voice(std::move(voice)), playbacks(playbacks), index(playbacks.size() - 1) {}
  ~RecordedVoice() override { playbacks[index].stopped = true; }

  void SetVolume(float volume) override { playbacks[index].volume = volume; }
  void SetPaused(bool paused) override { voice->SetPaused(playbacks[index].paused = paused); }
  bool IsFinished() const override { return voice->IsFinished(); }

 private:
  std::unique_ptr<Voice> voice;
  std::vector<Playback>& playbacks;
  size_t index;
};

std::shared_ptr<Sound> RecordingAudio::Load(const std::string& name, std::string encoded) {
  const double length = Mp3Length(encoded);
  return std::make_shared<SilentSound>(name, length > 0 ? length : 1);
}

std::unique_ptr<Voice> RecordingAudio::Play(const std::shared_ptr<Sound>& sound, float volume,
                                            bool loop) {
  const std::string& name = dynamic_cast<SilentSound&>(*sound).name;
  heard.insert(name);
  // The name is already noted above, but from here on the plain voice is enough, and the list
  // stops growing.
  if (!recording) return SilentAudio::Play(sound, volume, loop);
  playbacks.push_back({name, volume, loop});
  return std::make_unique<RecordedVoice>(SilentAudio::Play(sound, volume, loop), playbacks);
}

}  // namespace Platform
