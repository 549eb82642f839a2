#pragma once

#include "platform/audio_output.h"

namespace Platform {

class Clock;

// Audio output without a loudspeaker. Voices last as long by the clock as their sounds would, so
// whatever waits for the end of a sound behaves as usual.
class SilentAudio : public AudioOutput {
 public:
  explicit SilentAudio(const Clock& clock) : clock(clock) {}

  std::shared_ptr<Sound> Load(const std::string& name, std::string encoded) override;
  std::unique_ptr<Voice> Play(const std::shared_ptr<Sound>& sound, float volume,
                              bool loop) override;

 protected:
  // All that is kept of a sound which nobody will hear.
  struct SilentSound final : Sound {
    SilentSound(std::string name, double length) : name(std::move(name)), length(length) {}
    double Length() const override { return length; }

    std::string name;
    double length;
  };

 private:
  const Clock& clock;
};

}  // namespace Platform
