// The download server: a gateway that says where a file is, and the place that it names.

#include <nlohmann/json.hpp>

#include "backend/handler.h"
#include "platform/http_message.h"
#include "platform/storage.h"

namespace Backend {
namespace {

std::optional<PageBody> Gateway(const PageRequest& request) {
  if (!request.files.ShippedExists(request.path)) return std::nullopt;
  const std::string address = request.origin + "/files/" + Platform::UrlEncode(request.path);
  // Bundles are asked for under the first key, and texts under the second.
  return nlohmann::json{{"Url", address}, {"url", address}}.dump();
}
BACKEND_PAGE(Gateway, "download");

std::optional<PageBody> File(const PageRequest& request) {
  // Only a path that the storage finds inside its shipped folder is taken.
  if (!request.files.ShippedExists(request.path)) return std::nullopt;
  std::filesystem::path file = request.files.ShippedRoot() / request.path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}
BACKEND_PAGE(File, "files");

}  // namespace
}  // namespace Backend
