#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

namespace Engine {
class AudioSource;
}

namespace Lumbrix {

// Plays sounds and music by key; "sounds.csv" says which file a key is. An unknown key plays
// nothing and is recorded as a miss.
class MyAudioHelper {
 public:
  // From key to file name.
  using Table = std::map<std::string, std::string, std::less<>>;
  static const Table& Sounds();

  static void PlaySound(std::string_view key);
  static void StopSound(std::string_view key);
  static Ref<AudioSource> PlayLoop(std::string_view key, int loop_count);

  // From now on every control clicks, or plays the key that its template gives as its "sound".
  static void VoiceControls();

  static void PlayBackground(std::string_view key);
  // A file of these bundles, rather than a key.
  static void PlayBackground(const std::vector<std::string>& assetbundles,
                             std::string_view file_name);
};

}  // namespace Lumbrix
