#pragma once

#include <optional>
#include <utility>

#include "platform/common/curl_transport.h"
#include "platform/common/data_folder.h"
#include "platform/common/sqlite_preferences.h"
#include "platform/headless/headless_host.h"

namespace Platform {

// A headless host that keeps its data exactly as the desktop does, and that reaches the real
// network when it is given a server. Throws when the data folder cannot be used.
class PersistentHost final : public HeadlessHost {
 public:
  explicit PersistentHost(const Options& options) : HeadlessHost(options) {
    online_client.SetOffline(options.offline);
    if (!options.data_dir.empty())
      mutable_device().unique_id = data_folder.DeviceId(device().unique_id);
    if (!options.preferences_in_memory) {
      stored_preferences.emplace(data_folder.PreferencesFile(), Durability::kCached);
    }
  }

  Preferences& preferences() override {
    return stored_preferences ? static_cast<Preferences&>(*stored_preferences)
                              : HeadlessHost::preferences();
  }
  HttpClient& http() override {
    return options().server.empty() ? HeadlessHost::http() : online_client;
  }

  // Leaves only what would outlast the process: stored data, the wall clock, the settings of the
  // machine. The stored preferences are opened again as a new process opens them, so that the file
  // is judged and its copy taken as at a player's start.
  void Reboot() {
    if (std::exchange(just_opened, false)) {
      // The first start opened them already.
    } else if (stored_preferences) {
      // What was not stored is lost, as in a kill, and not flushed on the way out.
      stored_preferences->Reload();
      stored_preferences.reset();
      stored_preferences.emplace(data_folder.PreferencesFile(), Durability::kCached);
    } else {
      memory_preferences().Reload();
    }
    clock().RestartRealTime();
    window().Restore();
    window().PollEvents();
    window().SetTextInput(false);
  }

 private:
  DataFolder data_folder{storage().WritableRoot()};
  std::optional<SqlitePreferences> stored_preferences;
  bool just_opened = true;
  CurlTransport transport;
  HttpClient online_client{transport};
};

}  // namespace Platform
