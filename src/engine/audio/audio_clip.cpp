/*
 * Loads a sound under its file name, which `name` already holds when `loaded` is initialised
 * because it is declared first.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/world.h"
#include "platform/host.h"

namespace Engine {

AudioClip::AudioClip(const AssetSource& source)
    : name(std::filesystem::path(source.Path()).stem().string()),
      loaded(GetHost().audio().Load(name, source.Read())) {}

}  // namespace Engine
