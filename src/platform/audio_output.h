#pragma once

#include <memory>
#include <string>

namespace Platform {

// A sound that is ready to be played, by any number of voices at once.
class Sound {
 public:
  virtual ~Sound() = default;
  // In seconds; 0 when its bytes are not a sound.
  virtual double Length() const = 0;
};

// One playing of a sound. Destroying it stops the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  // From 0 to 1.
  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
  // Whether it has played to its end, which a paused or looping voice has not.
  virtual bool IsFinished() const = 0;
};

// The loudspeaker. Without one, voices are silent but last as long as they would have. Sounds and
// voices must not outlive the output that made them.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // `encoded` is the content of an MP3 file; `name` is for diagnostics. Never null.
  virtual std::shared_ptr<Sound> Load(const std::string& name, std::string encoded) = 0;
  // Never null.
  virtual std::unique_ptr<Voice> Play(const std::shared_ptr<Sound>& sound, float volume,
                                      bool loop) = 0;
};

}  // namespace Platform
