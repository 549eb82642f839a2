#pragma once

#include <memory>

#include "platform/common/file_storage.h"
#include "platform/common/freetype_fonts.h"
#include "platform/common/sdl_graphics.h"
#include "platform/common/temporary_folder.h"
#include "platform/device.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/memory_clipboard.h"
#include "platform/headless/memory_preferences.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_link_opener.h"
#include "platform/headless/scripted_network.h"
#include "platform/headless/simulated_clock.h"
#include "platform/host.h"
#include "platform/http_client.h"
#include "platform/options.h"
#include "platform/random.h"

namespace Platform {

// A machine without screen, loudspeaker or real time, on which one seed and one input give one
// result. By default it leaves no trace: preferences are in memory, the data folder is a temporary
// one, and the network is scripted.
class HeadlessHost : public Host {
 public:
  // `shipped` replaces the folder of packed content.
  explicit HeadlessHost(Options options = {}, const std::filesystem::path& shipped = {});
  ~HeadlessHost() override;

  const Options& options() const override { return run_options; }
  const Device& device() const override { return device_facts; }
  SimulatedClock& clock() override { return simulated_clock; }
  Random& random() override { return random_source; }
  Storage& storage() override { return file_storage; }
  Preferences& preferences() override { return preferences_in_memory; }
  HttpClient& http() override { return http_client; }
  RecordingLinkOpener& links() override { return link_opener; }
  MemoryClipboard& clipboard() override { return memory_clipboard; }
  RecordingAudio& audio() override { return recording_audio; }
  HeadlessWindow& window() override { return headless_window; }
  SdlGraphics& graphics() override { return offscreen_graphics; }
  Fonts& fonts() override { return system_fonts; }

  // The other side of the services, for tests.
  Device& mutable_device() { return device_facts; }
  MemoryPreferences& memory_preferences() { return preferences_in_memory; }
  ScriptedNetwork& network() { return scripted_network; }

 private:
  Options run_options;
  Device device_facts{.unique_id = "0123456789abcdef0123456789abcdef",
                      .model = "Headless",
                      .operating_system = "Linux"};
  SimulatedClock simulated_clock;
  Random random_source;
  TemporaryFolder temporary_folder;
  FileStorage file_storage;
  MemoryPreferences preferences_in_memory;
  ScriptedNetwork scripted_network;
  HttpClient http_client{scripted_network};
  RecordingLinkOpener link_opener;
  MemoryClipboard memory_clipboard;
  RecordingAudio recording_audio{simulated_clock};
  HeadlessWindow headless_window;
  SdlGraphics offscreen_graphics;
  FreeTypeFonts system_fonts;
};

}  // namespace Platform
