#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"

namespace Platform {
class Sound;
}

namespace Engine {

// A sound or a piece of music, as an asset. It is decoded when first needed; short ones then stay
// decoded, while music is let go when nothing plays it.
class AudioClip {
 public:
  static constexpr std::string_view kExtension = ".mp3";

  explicit AudioClip(const AssetSource& source);

  // The file name without its extension.
  const std::string& Name() const { return name; }
  // In seconds.
  float Length() const;

  std::shared_ptr<Platform::Sound> Decoded() const;

 private:
  AssetSource source;
  std::string name;
  mutable std::optional<float> length;
  mutable std::weak_ptr<Platform::Sound> in_use;
  mutable std::shared_ptr<Platform::Sound> kept;
};

}  // namespace Engine
