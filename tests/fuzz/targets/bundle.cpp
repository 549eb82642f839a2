// The bytes of a bundle, or one asset to be packed into one: the checksums of a bundle would turn
// nearly every change to its assets away.

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/clips/clip.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/draw/sprite.h"
#include "fuzz/inputs.h"
#include "platform/headless/headless_host.h"
#include "support/zip_bytes.h"

namespace Fuzz {
namespace {

using namespace Engine;

constexpr size_t kSeedsOfAKind = 4;
constexpr size_t kLargestSeed = 4000;

Inputs BundleSeeds() {
  Inputs seeds;
  for (const char* ending : {".prefab", ".clip", ".png", ".meta", ".mp3"}) {
    std::vector<NamedFile> files = ShippedFiles(ending);
    // Large files go before the cut to four, so that they take no places from small ones.
    std::erase_if(files, [](const NamedFile& file) { return file.bytes.size() > kLargestSeed; });
    files.resize(std::min(files.size(), kSeedsOfAKind));
    for (const NamedFile& file : files) seeds.push_back(file.Serialize());
  }
  // This seed does not begin with "assets/", so RunBundle takes it as the bytes of a whole bundle.
  seeds.push_back(ZipBytes({{"assets/builds/a.txt", "a"}, {"assets/builds/b/c.prefab", "{}"}}));
  return seeds;
}

std::string Pack(NamedFile file) {
  constexpr std::string_view kMeta = ".meta";
  std::erase(file.name, '\0');
  std::map<std::string, std::string> files{{file.name, file.bytes}};
  // A .meta file gets an empty companion under the name it extends: a.png.meta brings a.png with
  // it, which gives Decode a path that it handles.
  if (file.name.ends_with(kMeta)) files[file.name.substr(0, file.name.size() - kMeta.size())];
  return ZipBytes(files);
}

// Building the object is the whole test, so the results are thrown away; paths with other endings
// are not decoded.
void Decode(const AssetSource& source) {
  const std::string& path = source.Path();
  if (path.ends_with(".prefab")) static_cast<void>(Template(source));
  if (path.ends_with(".clip")) static_cast<void>(Clip(source));
  if (path.ends_with(".png")) static_cast<void>(Sprite(source));
  if (path.ends_with(".mp3")) static_cast<void>(AudioClip(source));
}

void RunBundle(const std::string& input) {
  Platform::HeadlessHost host;
  const FrameLoop loop(host);
  try {
    // Only AssetError is caught below, so any other exception leaves the target and counts as a
    // failure.
    const auto bundle = Bundle::FromBytes(
        "fuzzed.assetbundle", input.starts_with("assets/") ? Pack(NamedFile::Parse(input)) : input);
    for (size_t i = 0; i < bundle->Paths().size(); ++i) Decode({bundle, i});
  } catch (const AssetError&) {
    // The one proper way to turn it down.
  }
}
FUZZ_TARGET("bundle", BundleSeeds, RunBundle);

}  // namespace
}  // namespace Fuzz
