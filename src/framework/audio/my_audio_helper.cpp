/*
 * Turns keys into file names and hands them to the sound or the music channel. The key table is
 * read from its asset when it is first needed and then kept with the world. Lookups go through one
 * function that answers an unknown key with an empty name, which the channels ignore, so callers
 * need no check of their own.
 */
#include "framework/audio/my_audio_helper.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/misses.h"
#include "engine/ui/selectable.h"
#include "framework/audio/audio_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"

namespace Lumbrix {
namespace {

constexpr int kKeyColumn = 1;
constexpr int kFileColumn = 2;

struct SoundTable {
  SoundTable() {
    const auto table = LoaderHelper::GetText("sounds.csv");
    if (!table) return;
    // The header is read like any other line, so the table may do without one.
    for (const std::string& line : StringExtension::Split(*table, '\n')) {
      const CsvRow row(line);
      // When a key occurs twice, emplace keeps the first row and ignores the later one.
      play_sounds.emplace(row.Text(kKeyColumn), row.Text(kFileColumn));
    }
  }

  MyAudioHelper::Table play_sounds;
};

struct ControlVoice {
  ControlVoice() {
    // Subscribing in the constructor ties it to the single instance per world, so calling
    // VoiceControls again does not make each click sound twice.
    PerWorld<ClickSounds>().on_click.Add([](const std::optional<std::string>& own_sound) {
      MyAudioHelper::PlaySound(own_sound.value_or("button_click"));
    });
  }
};

// Empty, which plays nothing, for an unknown key.
std::string FileOf(std::string_view key) {
  const auto& play_sounds = PerWorld<SoundTable>().play_sounds;
  if (const auto entry = play_sounds.find(key); entry != play_sounds.end()) return entry->second;
  RecordMiss("sound", key);
  return {};
}

}  // namespace

const MyAudioHelper::Table& MyAudioHelper::Sounds() { return PerWorld<SoundTable>().play_sounds; }

void MyAudioHelper::PlaySound(std::string_view key) { AudioHelper::GetSound().Play(FileOf(key)); }

void MyAudioHelper::StopSound(std::string_view key) {
  AudioHelper::GetSound().StopSound({FileOf(key)});
}

Ref<AudioSource> MyAudioHelper::PlayLoop(std::string_view key, int loop_count) {
  return AudioHelper::GetSound().PlayLoop(FileOf(key), loop_count);
}

void MyAudioHelper::VoiceControls() { PerWorld<ControlVoice>(); }

void MyAudioHelper::PlayBackground(std::string_view key) {
  AudioHelper::GetMusic().PlayBackground(FileOf(key));
}

void MyAudioHelper::PlayBackground(const std::vector<std::string>& assetbundles,
                                   std::string_view file_name) {
  // If the bundles lack the file, the music already playing goes on.
  if (const auto clip = LoaderHelper::GetAsset<AudioClip>(assetbundles, file_name)) {
    AudioHelper::GetMusic().PlayBackground(clip);
  }
}

}  // namespace Lumbrix
