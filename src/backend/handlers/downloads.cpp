// The download server: a gateway that says where a file is, and the place that it names.

#include <nlohmann/json.hpp>

#include "backend/handler.h"
#include "platform/http_message.h"
#include "platform/storage.h"

namespace Backend {
namespace {

std::optional<std::string> Gateway(const PageRequest& request) {
  if (!request.files.ShippedExists(request.path)) return std::nullopt;
  const std::string address = request.origin + "/files/" + Platform::UrlEncode(request.path);
  // Bundles are asked for under the first key, and texts under the second.
  return nlohmann::json{{"Url", address}, {"url", address}}.dump();
}
BACKEND_PAGE(Gateway, "download");

std::optional<std::string> File(const PageRequest& request) {
  return request.files.ReadShipped(request.path);
}
BACKEND_PAGE(File, "files");

}  // namespace
}  // namespace Backend
