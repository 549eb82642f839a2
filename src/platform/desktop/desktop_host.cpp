/*
 * Puts the desktop's services together from the options. Preferences live in memory or in the data
 * folder's file, and sound falls back to silence, so the accessors for both have an object to
 * return.
 */
#include "platform/desktop/desktop_host.h"

#include <random>

#include "platform/common/silent_audio.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/headless/memory_preferences.h"

namespace Platform {
namespace {

uint64_t FreshSeed() {
  // A random_device yields 32 bits at a time; the distribution joins draws to cover all 64.
  std::random_device entropy;
  return std::uniform_int_distribution<uint64_t>()(entropy);
}

std::unique_ptr<Preferences> OpenPreferences(const Options& options, const DataFolder& folder) {
  if (options.preferences_in_memory) return std::make_unique<MemoryPreferences>();
  return std::make_unique<SqlitePreferences>(folder.PreferencesFile());
}

}  // namespace

DesktopHost::DesktopHost(Options options)
    : run_options(std::move(options)),
      device_facts(DescribeDesktop()),
      random_source(run_options.seed.value_or(FreshSeed())),
      data_folder(run_options.data_dir.empty() ? DataFolder::DefaultPath() : run_options.data_dir),
      file_storage(data_folder.path(), ShippedFolder()),
      sdl_window(device_facts.product_name, run_options),
      stored_preferences(OpenPreferences(run_options, data_folder)) {
  device_facts.unique_id = data_folder.DeviceId(device_facts.unique_id);
  http_client.SetOffline(run_options.offline);
  if (!run_options.headless) {
    if (std::unique_ptr<SdlAudio> speaker = SdlAudio::Open()) {
      // Set before the move, which empties `speaker`. The reference stays good, as moving the
      // pointer leaves the object where it is.
      sdl_window.on_audio_device = [&audio = *speaker](const SDL_AudioDeviceEvent& event) {
        audio.OnDeviceEvent(event);
      };
      audio_output = std::move(speaker);
    }
  }
  // Reached when headless, and when no SDL audio could be opened.
  if (!audio_output) audio_output = std::make_unique<SilentAudio>(system_clock);
}

}  // namespace Platform
