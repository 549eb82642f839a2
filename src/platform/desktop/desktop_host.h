/*
 * Owns the desktop's platform services and lends them out through the Host interface. The
 * accessors return references to members, so nothing obtained from them may outlive the host.
 * Members are built in the order they are declared and destroyed in reverse, and several are built
 * from earlier ones, so that order is part of the design.
 */
#pragma once

#include "platform/audio_output.h"
#include "platform/common/curl_transport.h"
#include "platform/common/data_folder.h"
#include "platform/common/file_storage.h"
#include "platform/common/freetype_fonts.h"
#include "platform/common/sdl_graphics.h"
#include "platform/common/sqlite_preferences.h"
#include "platform/common/system_clock.h"
#include "platform/desktop/desktop_link_opener.h"
#include "platform/desktop/sdl_clipboard.h"
#include "platform/desktop/sdl_window.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/http_client.h"
#include "platform/options.h"
#include "platform/random.h"

namespace Platform {

// A Linux desktop. With the headless option it keeps real time but shows and plays nothing.
class DesktopHost final : public Host {
 public:
  // Throws, with one line for the player, when the data folder or the display cannot be used.
  explicit DesktopHost(Options options);

  const Options& options() const override { return run_options; }
  const Device& device() const override { return device_facts; }
  Clock& clock() override { return system_clock; }
  Random& random() override { return random_source; }
  Storage& storage() override { return file_storage; }
  Preferences& preferences() override { return *stored_preferences; }
  HttpClient& http() override { return http_client; }
  LinkOpener& links() override { return link_opener; }
  Clipboard& clipboard() override { return sdl_clipboard; }
  AudioOutput& audio() override { return *audio_output; }
  // Returns the concrete type, so code that holds a DesktopHost reaches the SDL window without a
  // cast.
  SdlWindow& window() override { return sdl_window; }
  Graphics& graphics() override { return sdl_graphics; }
  Fonts& fonts() override { return system_fonts; }

 private:
  // Stays first, as the seed, data folder, window and graphics below are chosen from it.
  Options run_options;
  Device device_facts;
  SystemClock system_clock;
  Random random_source;
  DataFolder data_folder;
  FileStorage file_storage;
  SdlWindow sdl_window;
  // Needs the window above it; headless it gets null and has nothing to draw on.
  SdlGraphics sdl_graphics{run_options.headless ? nullptr : sdl_window.handle()};
  FreeTypeFonts system_fonts;
  // Declared after the data folder it is opened from, and so flushed and closed before that goes.
  std::unique_ptr<Preferences> stored_preferences;
  CurlTransport transport;
  HttpClient http_client{transport};
  DesktopLinkOpener link_opener;
  SdlClipboard sdl_clipboard;
  // Destroyed first, while the clock given to SilentAudio still exists. The window's audio
  // callback refers to an SdlAudio held here, so replacing it means setting that callback anew.
  std::unique_ptr<AudioOutput> audio_output;
};

}  // namespace Platform
