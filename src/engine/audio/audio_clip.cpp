#include "engine/audio/audio_clip.h"

#include "engine/core/world.h"
#include "platform/audio_output.h"
#include "platform/host.h"

namespace Engine {
namespace {

// A minute of decoded sound takes 10 MB.
constexpr float kLongestKeptSeconds = 10;

}  // namespace

AudioClip::AudioClip(const AssetSource& source)
    : source(source), name(std::filesystem::path(source.Path()).stem().string()) {}

float AudioClip::Length() const {
  if (!length) Decoded();
  return *length;
}

std::shared_ptr<Platform::Sound> AudioClip::Decoded() const {
  if (auto sound = in_use.lock()) return sound;
  auto sound = GetHost().audio().Load(name, source.Read());
  in_use = sound;
  length = static_cast<float>(sound->Length());
  if (*length <= kLongestKeptSeconds) kept = sound;
  return sound;
}

}  // namespace Engine
