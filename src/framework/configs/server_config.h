#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Lumbrix {

class JsonFields;

// The base addresses of the game's servers. When the game was started with a server of its own,
// that one takes the place of the built-in stand-in's host in each.
struct ServerConfig {
  // Requests for this host are answered inside the process.
  static constexpr const char* kStandInHost = "quindle.invalid";

  static std::optional<ServerConfig> Get(std::string_view file_name);
  // From "server_config.json", read anew each time. All addresses are empty when it is missing, so
  // that requests fail as they do without a network.
  static ServerConfig GetDefault();

  void Bind(JsonFields& fields);

  // Whether bundles come from a real server rather than the stand-in.
  bool HasRealDownloadServer() const;

  std::string sync_time_server;
  std::string message_server;
  std::string player_base_server;
  std::string download_server_path;
  std::string storage_server;
  std::string dice_server;
  std::string slots_server;
  std::string help_server;
  // Has the download server's files without its gateway, for developers.
  std::string test_storage_path;
};

}  // namespace Lumbrix
