#include "framework/tasks/gateway_download.h"

#include <fmt/format.h>

#include "framework/configs/server_config.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/analytics_helper.h"
#include "framework/json/json_value.h"
#include "framework/net/web_request.h"
#include "platform/device.h"

namespace Lumbrix {

using Platform::HttpRequest;

Routine GatewayDownload::Attempt(std::string path, std::optional<std::string>& body) {
  const WebRequest question(Question(path));
  co_await question.Done();
  const std::optional<std::string> address = ReadAddress(question.Response());
  if (!address) co_return;

  const WebRequest file(HttpRequest::Get(*address));
  while (!file.IsDone()) {
    progress = file.Progress();
    co_await NextFrame();
  }
  if (file.Response().Ok()) {
    progress = 1;
    body = file.Response().body;
  } else {
    tag = file.Response().error;
  }
}

HttpRequest GatewayDownload::Question(const std::string& path) const {
  std::string server = ServerConfig::GetDefault().download_server_path;
  if (!server.ends_with('/')) server += '/';
  return HttpRequest::Get(server + path,
                          Headers(kind == Kind::kBundle ? AnalyticsHelper::GetDataHashCode() : "",
                                  fmt::to_string(progress), StringExtension::TOBase64(tag)));
}

Platform::HttpFields GatewayDownload::Headers(std::string player_id, std::string progress,
                                              std::string tag) {
  const Platform::Device& device = GetHost().device();
  return {{"___did", device.unique_id},
          {"___pid", std::move(player_id)},
          {"___pf", device.platform_name},
          {"___cv", device.app_version},
          {"___sv", "1"},
          {"___aid", device.product_name},
          {"___pp", std::move(progress)},
          {"___tag", std::move(tag)}};
}

std::optional<std::string> GatewayDownload::ReadAddress(const Platform::HttpResponse& answer) {
  const std::optional<JsonValue> json = answer.Ok() ? JsonValue::Parse(answer.body) : std::nullopt;
  if (json) {
    std::optional<std::string> address = (*json)[kind == Kind::kBundle ? "Url" : "url"].ToText();
    if (address && (kind == Kind::kContent || !address->empty())) return address;
  }
  progress = 0;
  tag = json ? kNoAddress : kNoAnswer;
  return std::nullopt;
}

}  // namespace Lumbrix
