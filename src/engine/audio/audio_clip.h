#pragma once

#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "platform/audio_output.h"

namespace Engine {

// A sound or a piece of music, as an asset.
class AudioClip {
 public:
  static constexpr std::string_view kExtension = ".mp3";

  explicit AudioClip(const AssetSource& source);

  // The file name without its extension.
  const std::string& Name() const { return name; }
  // In seconds.
  float Length() const { return static_cast<float>(loaded->Length()); }

  const std::shared_ptr<Platform::Sound>& sound() const { return loaded; }

 private:
  std::string name;
  std::shared_ptr<Platform::Sound> loaded;
};

}  // namespace Engine
