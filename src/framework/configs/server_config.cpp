#include "framework/configs/server_config.h"

#include "framework/configs/json_config.h"
#include "framework/lumbrix.h"
#include "platform/http_message.h"
#include "platform/options.h"

namespace Lumbrix {
namespace {

void Redirect(std::string& address, std::string_view server) {
  const auto request = Platform::HttpRequest::Get(address);
  // An address with another host is left alone, even when a server is given.
  if (server.empty() || request.Host() != ServerConfig::kStandInHost) return;
  // Drops one trailing slash, so that it does not double the one at the start of the path.
  if (server.ends_with('/')) server.remove_suffix(1);
  address = std::string(server) + request.Path();
}

}  // namespace

std::optional<ServerConfig> ServerConfig::Get(std::string_view file_name) {
  std::optional<ServerConfig> config = LoadJsonAs<ServerConfig>(file_name);
  if (!config) return std::nullopt;
  for (std::string* address :
       {&config->sync_time_server, &config->message_server, &config->player_base_server,
        &config->download_server_path, &config->storage_server, &config->dice_server,
        &config->slots_server, &config->help_server, &config->test_storage_path}) {
    Redirect(*address, GetHost().options().server);
  }
  return config;
}

ServerConfig ServerConfig::GetDefault() {
  return Get("server_config.json").value_or(ServerConfig());
}

void ServerConfig::Bind(JsonFields& fields) {
  fields("SyncTimeServer", sync_time_server);
  fields("MessageServer", message_server);
  fields("PlayerBaseServer", player_base_server);
  fields("DownloadServerPath", download_server_path);
  fields("StorageServer", storage_server);
  fields("DiceServer", dice_server);
  fields("SlotsServer", slots_server);
  fields("HelpServer", help_server);
  fields("TestStoragePath", test_storage_path);
}

bool ServerConfig::HasRealDownloadServer() const {
  const std::string host = Platform::HttpRequest::Get(download_server_path).Host();
  // An empty host, as with a missing configuration, does not count as a real server.
  return !host.empty() && host != kStandInHost;
}

}  // namespace Lumbrix
