/*
 * Stands in for audio by counting time: Load keeps a sound's name and length, and Play makes a
 * voice that ends when the clock has run that long.
 */
#include "platform/common/silent_audio.h"

#include "platform/clock.h"
#include "platform/common/mp3_length.h"

namespace Platform {
namespace {

class SilentVoice final : public Voice {
 public:
  SilentVoice(const Clock& clock, double length, bool loop)
      : clock(clock), length(length), since(clock.RealSeconds()), loop(loop) {}

  void SetVolume(float) override {}

  // Position() must be read before `since` and `paused` change. Started at 0, paused at 3 and
  // resumed at 10, a voice stands at 3 + 2 = 5 when the clock shows 12.
  void SetPaused(bool value) override {
    position = Position();
    since = clock.RealSeconds();
    paused = value;
  }

  // A sound without length is over at once, even when looped; any other loop never ends.
  bool IsFinished() const override { return length <= 0 || (!loop && Position() >= length); }

 private:
  double Position() const { return position + (paused ? 0 : clock.RealSeconds() - since); }

  const Clock& clock;
  double length;
  double since;  // when `position` was reached
  double position = 0;
  bool loop;
  bool paused = false;
};

}  // namespace

std::shared_ptr<Sound> SilentAudio::Load(const std::string& name, std::string encoded) {
  return std::make_shared<SilentSound>(name, Mp3Length(encoded));
}

std::unique_ptr<Voice> SilentAudio::Play(const std::shared_ptr<Sound>& sound, float, bool loop) {
  return std::make_unique<SilentVoice>(clock, sound->Length(), loop);
}

}  // namespace Platform
