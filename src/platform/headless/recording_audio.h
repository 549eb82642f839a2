#pragma once

#include <set>
#include <vector>

#include "platform/common/silent_audio.h"

namespace Platform {

// Silent audio output that remembers what it was asked to play.
class RecordingAudio final : public SilentAudio {
 public:
  // One voice, as it was last set.
  struct Playback {
    std::string name;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
  };

  using SilentAudio::SilentAudio;

  // Bytes that are no MP3 last one second, so that a test need not encode any.
  std::shared_ptr<Sound> Load(const std::string& name, std::string encoded) override;
  std::unique_ptr<Voice> Play(const std::shared_ptr<Sound>& sound, float volume,
                              bool loop) override;

  // Oldest first.
  const std::vector<Playback>& played() const { return playbacks; }
  // For a run so long that the list would fill the memory.
  void StopRecording() { recording = false; }
  // The name of every sound played, also after StopRecording().
  const std::set<std::string>& Heard() const { return heard; }

 private:
  class RecordedVoice;

  std::vector<Playback> playbacks;
  std::set<std::string> heard;
  bool recording = true;
};

}  // namespace Platform
