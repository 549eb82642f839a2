#pragma once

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
  }

  Preferences& preferences() override { return stored_preferences; }
  HttpClient& http() override {
    return options().server.empty() ? HeadlessHost::http() : online_client;
  }

  // Leaves only what would outlast the process: stored data, the wall clock, the settings of the
  // machine.
  void Reboot() {
    stored_preferences.Reload();
    clock().RestartRealTime();
    window().Restore();
    window().PollEvents();
    window().SetTextInput(false);
  }

 private:
  DataFolder data_folder{storage().WritableRoot()};
  SqlitePreferences stored_preferences{data_folder.PreferencesFile(), Durability::kCached};
  CurlTransport transport;
  HttpClient online_client{transport};
};

}  // namespace Platform
