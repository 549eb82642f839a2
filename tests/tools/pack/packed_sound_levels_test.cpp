// Every packed sound, decoded as the game decodes it, against the levels of docs/audio.md.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "platform/common/files.h"
#include "tools/pack/loudness.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Targets = LoudnessTargets;

constexpr std::string_view kPackedPrefix = "assets/builds/";

struct PackedSound {
  std::string name;  // its bundle and path
  bool music = false;
  Loudness figures;
};

// A looped tune is music; every other sound plays over it.
bool IsMusic(const fs::path& bundle, std::string_view packed_path) {
  // The path must start with the prefix, because its length is cut off unchecked. In
  // local.assetbundle, assets/builds/a/tune.mp3 leads to local/a/tune.abc under the content
  // folder.
  packed_path.remove_prefix(kPackedPrefix.size());
  fs::path source = fs::path(CONTENT_FOLDER) / bundle.stem() / packed_path;
  // A sound with no .abc source leaves the stream unopened and the text empty, so it counts as an
  // effect.
  std::ifstream abc(source.replace_extension(".abc"));
  std::stringstream text;
  text << abc.rdbuf();
  return text.str().find("%%quindle loop") != std::string::npos;
}

std::vector<PackedSound> MeasureEverySound() {
  std::vector<PackedSound> sounds;
  const fs::path root = Platform::ShippedFolder() / "Vantry-GooglePlay";
  // A directory iterator promises no order; the set sorts the paths, so a failure names the same
  // sound on each run.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(root), {})) {
    if (file.extension() != ".assetbundle") continue;
    const auto bundle = Engine::Bundle::Open(file);
    for (size_t index = 0; index < bundle->Paths().size(); ++index) {
      const std::string& path = bundle->Paths()[index];
      if (!path.ends_with(".mp3")) continue;
      sounds.push_back({fmt::format("{}/{}", file.stem().string(), path), IsMusic(file, path),
                        Measure(DecodeMp3(bundle->Read(index)))});
    }
  }
  return sounds;
}

TEST(PackedSoundLevelsTest, MusicEffectsAndPeaksMeetTheirTargets) {
  const std::vector<PackedSound> sounds = MeasureEverySound();
  // Starts below any finite level, so the first tune sets it. The whole loop must finish before
  // effects are judged, since their floor comes from the loudest tune, wherever it stands in the
  // list.
  double loudest_music = -std::numeric_limits<double>::infinity();
  int music_count = 0;
  for (const PackedSound& sound : sounds) {
    if (!sound.music) continue;
    ++music_count;
    loudest_music = std::max(loudest_music, sound.figures.integrated);
    ASSERT_NEAR(sound.figures.integrated, Targets::kMusic, Targets::kTolerance)
        << sound.name << " is music at " << sound.figures.integrated << " LUFS integrated";
  }
  // With no music the floor would stay at minus infinity and hold back no effect; with no effects
  // the second loop would check peaks alone.
  ASSERT_GT(music_count, 0);
  ASSERT_GT(sounds.size(), music_count);

  for (const PackedSound& sound : sounds) {
    // Stands before the skip so that the peak limit covers music too.
    ASSERT_LE(sound.figures.true_peak, Targets::kTruePeak)
        << sound.name << " peaks at " << sound.figures.true_peak << " dBTP";
    if (sound.music) continue;
    // It may play over any of the music.
    ASSERT_GE(sound.figures.loudest, loudest_music - Targets::kEffectBelowMusic)
        << sound.name << " is at " << sound.figures.loudest
        << " LUFS at its loudest, under music at " << loudest_music;
    // The floor above moves with the measured music, while this target is fixed. Both use the
    // loudest figure, where music is held to its integrated one.
    ASSERT_NEAR(sound.figures.loudest, Targets::kEffect, Targets::kTolerance)
        << sound.name << " is at " << sound.figures.loudest << " LUFS at its loudest";
  }
}

}  // namespace
}  // namespace Pack
