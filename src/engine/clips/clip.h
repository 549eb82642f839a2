#pragma once

#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "engine/clips/track.h"

namespace Engine {

struct AssetSource;

struct Animation {
  float length = 0;
  bool loop = false;
  std::string next;
  std::vector<Track> tracks;
  std::multimap<float, std::string> events;
};

// The named animations of one figure, read from a ".clip" file. docs/engine.md has the format.
struct Clip {
  static constexpr std::string_view kExtension = ".clip";

  // A node that some animation moves, and the channels that any of them uses.
  struct Part {
    bool Uses(Channel channel) const { return channels[static_cast<size_t>(channel)]; }

    std::string path;
    std::bitset<static_cast<size_t>(Channel::kActive) + 1> channels;
  };

  explicit Clip(const AssetSource& source);

  const Animation* Find(std::string_view name) const;

  std::vector<Part> parts;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace Engine
